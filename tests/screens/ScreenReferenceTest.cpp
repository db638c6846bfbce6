#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenDifference.hpp"
#include "ScreenImage.hpp"
#include "ScreenProgram.hpp"
#include "support/TemporaryDirectory.hpp"

// Every screen the demo and the galleries draw, compared with the reference PNG kept beside this file
// (references/<program>/<screen>.png, at one pixel per point). Set VYN_RECORD_SCREENS=1 to write the
// references again from what the programs draw now.
namespace vyn::test {
namespace {

namespace fs = std::filesystem;

// The programs draw at two pixels per point; the references keep one, which still shows a one-point shift.
constexpr int kPointScale = 2;

struct DrawingProgram {
    std::string name;
    fs::path executable;
    // Where in its output folder the program writes its PNGs, and the arguments that say so.
    std::vector<std::string> (*arguments)(const fs::path& output);
    fs::path screensFolder;
};

void PrintTo(const DrawingProgram& program, std::ostream* out) {
    *out << program.name;
}

const std::vector<DrawingProgram>& drawingPrograms() {
    static const std::vector<DrawingProgram> programs{
        {"demo", VYN_HOST_PROGRAM,
         [](const fs::path& out) {
             return std::vector<std::string>{"--out", out};
         },
         "screens"},
        {"controls-gallery", VYN_CONTROLS_GALLERY_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out}; }, ""},
        {"overlays-gallery", VYN_OVERLAYS_GALLERY_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out}; }, ""},
        {"screens-gallery", VYN_SCREENS_GALLERY_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out}; }, ""},
        {"states-gallery", VYN_STATES_GALLERY_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out}; }, ""},
        {"view-gallery", VYN_VIEW_GALLERY_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out}; }, ""},
        {"snapshot-demo", VYN_SNAPSHOT_DEMO_PROGRAM,
         [](const fs::path& out) { return std::vector<std::string>{out / "snapshot-demo.png"}; }, ""},
    };
    return programs;
}

// Parts of a screen that differ from run to run of the same tree, left out of its comparison.
const std::map<std::pair<std::string, std::string>, std::vector<ScreenRegion>>& regionsLeftOut() {
    // The resend countdown counts on a timer queue and hops to the main queue, so whether its latest second
    // has landed when the demo takes the picture varies.
    static const std::map<std::pair<std::string, std::string>, std::vector<ScreenRegion>> regions{
        {{"demo", "login-one-time-password"}, {{108, 250, 48, 24}}},
    };
    return regions;
}

// The screen's name as the program gives it: the demo numbers its files in the order it visits them.
std::string screenName(const fs::path& png) {
    const auto stem = png.stem().string();
    const auto dash = stem.find('-');
    const bool numbered = dash != std::string::npos && dash > 0 &&
                          std::all_of(stem.begin(), stem.begin() + static_cast<long>(dash), ::isdigit);
    return numbered ? stem.substr(dash + 1) : stem;
}

std::map<std::string, fs::path> pngsIn(const fs::path& folder) {
    std::map<std::string, fs::path> pngs;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                pngs.emplace(screenName(entry.path()), entry.path());
            }
        }
    }
    return pngs;
}

bool recording() {
    const char* record = std::getenv("VYN_RECORD_SCREENS");
    return record != nullptr && std::string(record) == "1";
}

class ScreenReferenceTest : public testing::TestWithParam<DrawingProgram> {
protected:
    // Every program starts at once: together they take as long as the slowest.
    static void SetUpTestSuite() {
        output_ = std::make_unique<TemporaryDirectory>();
        for (const auto& program : drawingPrograms()) {
            const auto folder = output_->path() / program.name;
            fs::create_directories(folder);
            running_.emplace(program.name,
                             std::make_unique<ScreenProgram>(program.executable, program.arguments(folder),
                                                             output_->path() / (program.name + ".log")));
        }
    }
    static void TearDownTestSuite() {
        running_.clear();
        output_.reset();
    }

    // The drawn screens, by name, at one pixel per point; the index of the demo is made of the others.
    static std::map<std::string, fs::path> drawnScreens(const DrawingProgram& program) {
        auto pngs = pngsIn(output_->path() / program.name / program.screensFolder);
        if (program.name == "demo") {
            pngs.erase("index");
        }
        return pngs;
    }

    static void record(const DrawingProgram& program, const std::map<std::string, fs::path>& drawn) {
        const auto folder = fs::path(VYN_SCREEN_REFERENCES_DIR) / program.name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, png] : drawn) {
            const auto image = ScreenImage::load(png, kPointScale);
            ASSERT_TRUE(image && image->save(folder / (name + ".png"))) << name;
        }
        std::cout << "recorded " << drawn.size() << " references in " << folder.string() << "\n";
    }

    static void compare(const DrawingProgram& program, const std::string& name, const fs::path& png) {
        const auto referenceFile = fs::path(VYN_SCREEN_REFERENCES_DIR) / program.name / (name + ".png");
        const auto reference = ScreenImage::load(referenceFile);
        ASSERT_TRUE(reference) << program.name << " draws " << name << ", which has no reference "
                               << referenceFile.string() << ": record it with VYN_RECORD_SCREENS=1";
        const auto drawn = ScreenImage::load(png, kPointScale);
        ASSERT_TRUE(drawn) << png.string() << " is not a PNG";
        const auto left = regionsLeftOut().find({program.name, name});
        const ScreenDifference difference(
            *reference, *drawn, left == regionsLeftOut().end() ? std::vector<ScreenRegion>{} : left->second);
        if (difference.matches()) {
            return;
        }
        const auto failures = fs::path(VYN_SCREEN_FAILURES_DIR) / program.name;
        fs::create_directories(failures);
        const auto drawnCopy = failures / (name + ".png");
        const auto differenceFile = failures / (name + "-difference.png");
        drawn->save(drawnCopy);
        difference.picture().save(differenceFile);
        ADD_FAILURE() << program.name << " " << name << ": " << difference.sharpPixels() << " pixels ("
                      << difference.sharpShare() * 100 << "%) differ sharply, " << difference.inkPixels()
                      << " of them where nothing was drawn or nothing is now, and " << difference.areaPixels()
                      << " lie in areas of another colour than in " << referenceFile.string()
                      << (difference.sameSize() ? "" : ", and the size differs")
                      << ".\n  drawn: " << drawnCopy.string()
                      << "\n  difference (in red): " << differenceFile.string();
    }

    static inline std::unique_ptr<TemporaryDirectory> output_;
    static inline std::map<std::string, std::unique_ptr<ScreenProgram>> running_;
};

TEST_P(ScreenReferenceTest, EveryScreenItDrawsMatchesItsReference) {
    const auto& program = GetParam();
    auto& run = *running_.at(program.name);
    ASSERT_TRUE(run.finish()) << program.name << " failed:\n" << run.output();
    const auto drawn = drawnScreens(program);
    ASSERT_FALSE(drawn.empty()) << program.name << " drew nothing:\n" << run.output();
    if (recording()) {
        record(program, drawn);
        return;
    }
    fs::remove_all(fs::path(VYN_SCREEN_FAILURES_DIR) / program.name);
    for (const auto& [name, png] : drawn) {
        compare(program, name, png);
    }
    for (const auto& [name, reference] : pngsIn(fs::path(VYN_SCREEN_REFERENCES_DIR) / program.name)) {
        EXPECT_TRUE(drawn.contains(name))
            << program.name << " no longer draws " << name << " (" << reference.string()
            << "): record again with VYN_RECORD_SCREENS=1";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ScreenReferenceTest, testing::ValuesIn(drawingPrograms()),
                         [](const testing::TestParamInfo<DrawingProgram>& info) {
                             auto name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace vyn::test
