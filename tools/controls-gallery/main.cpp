// Draws the kit's controls, one PNG per family, into the folder named on the command line: buttons,
// labels and attributed text, the underline label with the flat segment control, text fields, the
// segment control, radio buttons and rows, and a table with section headers and a stretchy header.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Buttons/ZIconButton.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/CustomView/RadioView/ZRadioView.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Labels/ZUnderlineLabelView.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"
#include "UIKit/SegmentControl/ZFlatSegmentControl.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/TextField/ZUITextField.hpp"
#include "UIKit/UITableView/StretchyHeaderView.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "UIKit/UITableView/ZTableSectionHeaderView.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "coregraphics/CGContext.hpp"
#include "foundation/Bundle.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace {

using namespace vyn;
using Padding = ZConstants::Padding;

// A screen of views stacked from the top, each 16 points in from the sides and 16 below the one before.
class Page {
public:
    Page() {
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
        root_->view()->setBackgroundColor(ZBackgroundColor::white());
    }

    // Adds the view to the canvas first, because the constraints that follow relate it to the
    // canvas and to its sibling. It returns the view with its concrete type, so a caller can chain
    // a setter of that type onto the call. The inset replaces the usual 16 points at both sides: 0
    // runs edge to edge, 120 makes a narrow view.
    template <class View>
    std::shared_ptr<View> add(std::shared_ptr<View> view, CGFloat inset = 16) {
        auto& canvas = *root_->view();
        canvas.addSubview(view);
        // Null only for the first view of a page, which hangs 60 points below the top of the
        // canvas. Later views hang below the one before.
        if (last_ == nullptr) {
            setTopConstraint(*view, canvas, 60);
        } else {
            setBelowView(*view, *last_, Padding::k16);
        }
        setSameLeadingTrailingConstraints(*view, canvas, inset);
        // Only views that pass through add() move this anchor. A view put on canvas() by hand is
        // not seen by the next add(), which would then place its view over it.
        last_ = view;
        return view;
    }
    UIView& canvas() { return *root_->view(); }
    UIWindow& window() { return *window_; }

    // Hands back the result of the snapshot, which each drawing function returns in turn and
    // main() counts as a failure when false.
    bool write(const std::filesystem::path& path) { return window_->snapshot(path); }

private:
    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>();
    std::shared_ptr<UIViewController> root_ = std::make_shared<UIViewController>();
    std::shared_ptr<UIView> last_;
};

// The caption goes through Page::add(), so it becomes the anchor and the next control lands right
// below it.
std::shared_ptr<ZLabel> caption(Page& page, const std::string& text) {
    auto label = std::make_shared<ZLabel>(ZFontType::overline, ZLabelColor::secondary());
    label->setText(text);
    return page.add(label);
}

// Each drawing function builds its own Page, so the stack starts again at the top and nothing
// carries over from the family before. The setters chained to add() act on the very object that
// was added, so it makes no difference to the stacking whether content is set before or after.
bool buttons(const std::filesystem::path& out) {
    Page page;
    caption(page, "Flat: primary and disabled");
    page.add(std::make_shared<ZFlatButton>(ZFlatButtonType::primary))->setText("Remove trip");
    page.add(std::make_shared<ZFlatButton>(ZFlatButtonType::disabled))->setText("Continue");
    caption(page, "Ghost: button1 and button2");
    page.add(std::make_shared<ZGhostButton>())->setText("Resend code");
    page.add(std::make_shared<ZGhostButton>(ZFontType::button2))->setText("Login with email");
    caption(page, "Link and dashed link");
    page.add(std::make_shared<ZLinkButton>())->setAttributedText("someone else was driving");
    page.add(std::make_shared<ZLinkButton>(ZLinkButtonType::dashed))->setAttributedText("View details");
    caption(page, "Outline");
    page.add(std::make_shared<ZOutlineButton>())->setData(ZIcon::refresh, "try again");
    caption(page, "Icon: primary and accent");
    auto close = std::make_shared<ZIconButton>();
    close->setIcon(ZIcon::close);
    page.add(close);
    auto home = std::make_shared<ZIconButton>();
    home->setIcon(ZIcon::home, ZIconColor::accent(), 32);
    page.add(home);
    return page.write(out / "buttons.png");
}

bool labels(const std::filesystem::path& out) {
    Page page;
    // One label per font type, each with a text that names its type, so that a wrong font can be
    // spotted in the picture.
    for (auto [type, text] :
         std::vector<std::pair<ZFontType, std::string>>{{ZFontType::h5, "Trip score h5"},
                                                        {ZFontType::title1, "Title1 text"},
                                                        {ZFontType::title2, "Title2 capitals"},
                                                        {ZFontType::body1, "Body1 text"},
                                                        {ZFontType::body2, "Body2 text"},
                                                        {ZFontType::overline, "Overline text"},
                                                        {ZFontType::caption, "Caption text"}}) {
        page.add(std::make_shared<ZLabel>(type))->setText(text);
    }
    auto accent =
        page.add(std::make_shared<ZLabel>(ZFontType::body1, ZLabelColor::accent(), ZAlignment::center));
    accent->setText("Accent, centred");
    auto struck = std::make_shared<ZLabel>(ZFontType::body1, ZLabelColor::error());
    struck->setStrikeThrough(true);
    page.add(struck)->setText("Struck through in red");
    auto wrapped = page.add(std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::secondary()));
    // Called without an argument, so the default line count applies. The sample text has to stay
    // longer than one line for the wrapping to show.
    wrapped->setNumberOfLines();
    wrapped->setText(
        "A long body2 text that wraps onto a second line because the label allows any number of lines.");
    // Three parts, an icon, a title and a number, are combined into one attributed string, so a
    // single label shows them all with a separate style for each.
    auto joined = page.add(std::make_shared<ZAttributedLabel>());
    joined->setAttributedText(
        combineString({ZAttributedData(ZIcon::car, 24, ZIconColor::accent()),
                       ZAttributedData("Last trip", ZFontType::title1, ZLabelColor::primary(), 5),
                       ZAttributedData("87", ZFontType::h6, ZLabelColor::accent(), 3)}));
    // Placed by hand because add() would pin both sides and stretch it, while this label is to be
    // held at its leading edge only. The page's anchor therefore stays at the joined label, and a
    // view added after this one through add() would overlap the icon.
    auto icon = std::make_shared<ZIconLabel>();
    page.canvas().addSubview(icon);
    icon->setIconText(ZIcon::home, 32);
    setBelowView(*icon, *joined, Padding::k16);
    setLeadingConstraint(*icon, page.canvas(), Padding::k16);
    return page.write(out / "labels.png");
}

bool underline(const std::filesystem::path& out) {
    Page page;
    caption(page, "Underline labels: dotted, solid");
    auto dotted = std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::dotted);
    dotted->setText("Dotted");
    page.add(dotted, 120);
    auto solid = std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::solid);
    solid->setText("Solid");
    page.add(solid, 120);
    caption(page, "Flat segment control, third tab tapped");
    auto strip = page.add(std::make_shared<ZFlatSegmentControl>());
    strip->config({"All", "Speeding", "Braking"});
    // Nothing has been laid out yet at this point. The strip and its labels need their frames
    // before a tap is sent to one of them.
    page.window().layoutIfNeeded();
    // Index 2 is the third label, "Braking". It exists only because config() was given three
    // titles above, so a shorter list would make this index invalid.
    UserEvents::tap(*strip->labels()[2]);
    return page.write(out / "underline-segment.png");
}

bool textFields(const std::filesystem::path& out) {
    Page page;
    caption(page, "Outlined: idle, typed, error, helper");
    page.add(std::make_shared<ZTextField>())->setPlaceholder("Mobile number");
    auto typed = page.add(std::make_shared<ZTextField>());
    typed->setPlaceholder("Email");
    typed->setText("driver@example.com");
    auto error = page.add(std::make_shared<ZTextField>());
    error->setPlaceholder("Password");
    error->setText("secret");
    error->setErrorText("Password is too short");
    auto helper = page.add(std::make_shared<ZTextField>());
    helper->setPlaceholder("Name");
    helper->setHelperText("As on your licence");
    caption(page, "Filled");
    page.add(std::make_shared<ZTextField>(ZTextFieldType::filled))->setPlaceholder("City");
    caption(page, "Plain: placeholder, text");
    auto plain = page.add(std::make_shared<ZUITextField>());
    plain->setPlaceholder("Search a place");
    // The two plain fields get a fixed height of 40, which the outlined and filled ones above do
    // without. The constraint concerns the field alone, so it can follow add().
    setHeightConstraint(*plain, 40);
    auto filledPlain = page.add(std::make_shared<ZUITextField>());
    filledPlain->setText("Pune");
    setHeightConstraint(*filledPlain, 40);
    return page.write(out / "textfields.png");
}

bool segments(const std::filesystem::path& out) {
    Page page;
    caption(page, "Light, two segments, first selected");
    page.add(std::make_shared<ZCustomSegmentControl>())->config({"Trip score", "Lifetime"});
    caption(page, "Light, three segments, third selected");
    // The second argument is a zero-based index: 2 selects "Van", the third segment. The control
    // above leaves it out and starts on its first segment, as its caption says.
    page.add(std::make_shared<ZCustomSegmentControl>())->config({"Car", "Bike", "Van"}, 2);
    caption(page, "Dark, two segments, second tapped");
    auto dark = page.add(std::make_shared<ZCustomSegmentControl>(ZCustomSegmentControlType::dark));
    dark->config({"Trip score", "Lifetime"});
    // As with the flat strip, layout comes before the tap so that the buttons have frames. The
    // selection in this picture comes from the tap and not from an index passed to config(), so it
    // shows the control after a user's touch.
    page.window().layoutIfNeeded();
    UserEvents::tap(*dark->buttons()[1]);
    return page.write(out / "segment.png");
}

bool radios(const std::filesystem::path& out) {
    Page page;
    caption(page, "Radio and checkbox buttons: normal, selected, disabled");
    // A plain container for the six buttons. Page::add() can only stack downwards, so it places
    // the container as one item and the buttons are lined up inside it.
    auto row = std::make_shared<UIView>();
    page.add(row);
    // The buttons are tied only to the top and leading edges of the row and to each other, so
    // nothing inside gives the row a height. Without this line the caption below would have no
    // dependable place.
    setHeightConstraint(*row, 24);
    std::shared_ptr<UIView> previous;
    for (auto type : {ZRadioButtonType::radio, ZRadioButtonType::checkbox}) {
        // The look is 0 for normal, 1 for selected and 2 for disabled. With two types this gives
        // six buttons: the three radio looks, then the three checkbox looks.
        for (int look = 0; look < 3; ++look) {
            auto button = std::make_shared<ZRadioButton>(type);
            button->setSelected(look == 1);
            button->setDisabled(look == 2);
            row->addSubview(button);
            setTopConstraint(*button, *row, 0);
            // Null only for the very first button. It is not reset between the types, so the first
            // checkbox follows the disabled radio button on the same line.
            if (previous == nullptr) {
                setLeadingConstraint(*button, *row, 0);
            } else {
                setAfterView(*button, *previous, Padding::k16);
            }
            previous = button;
        }
    }
    caption(page, "Radio rows");
    // With an inset of 0 the rows span the full width of the canvas, unlike the other controls on
    // this page.
    page.add(std::make_shared<ZRadioView>(ZRadioButtonType::radio), 0)->setTitle("Train", false);
    page.add(std::make_shared<ZRadioView>(ZRadioButtonType::radio), 0)
        ->setTitle("Someone else was driving", true);
    page.add(std::make_shared<ZRadioView>(ZRadioButtonType::checkbox, ZFontType::body1), 0)
        ->setTitle("A checkbox row whose title is long enough to wrap onto a second line of text", true);
    return page.write(out / "radio.png");
}

// Feeds the sample table with three sections of two rows, and gives each section another header
// style. The row count, the section count and the table of styles depend on each other: a fourth
// section would need a fourth style, and another row count would need a new factor in the trip
// number.
class Trips : public UITableViewDataSource, public UITableViewDelegate {
public:
    int numberOfSections(UITableView&) override { return 3; }
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 2; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        auto cell = dequeueCell<ZTableViewCell>(table, path);
        // Tells a fresh cell from a reused one. A fresh content view is expected to hold exactly
        // one subview of its own; adding the label makes two, so a reused cell skips this block
        // and does not collect a second label. If ZTableViewCell came with another number of
        // subviews, this test would have to change with it.
        if (cell->contentView().subviews().size() == 1) {
            auto label = std::make_shared<ZLabel>(ZFontType::body1);
            cell->contentView().addSubview(label);
            setConstraintEqualTo(*label, cell->contentView(), Padding::k16);
        }
        // The label was added last, so it is the back element for fresh and reused cells alike.
        // The cast gives null if anything else is added after it.
        auto label = std::dynamic_pointer_cast<ZLabel>(cell->contentView().subviews().back());
        // Numbers the trips across sections, with 2 standing for the rows in each. Section 0, row
        // 0 gives 0 * 2 + 0 + 1 = 1, and section 2, row 1 gives 2 * 2 + 1 + 1 = 6. The text is set
        // on every call because a reused cell still shows its former trip.
        label->setText("Trip " + std::to_string(path.section * 2 + path.row + 1) + " · 12 km");
        // Row 0 gets a separator and row 1, the last of its section, does not. Setting it both
        // ways also clears what a reused cell had before.
        cell->setShowBottomSeparator(path.row == 0);
        return cell;
    }
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView&, int section) override {
        // Indexed directly by section, so it needs at least as many entries as numberOfSections()
        // returns.
        static const ZTableSectionHeaderStyle styles[] = {ZTableSectionHeaderStyle::large,
                                                          ZTableSectionHeaderStyle::small,
                                                          ZTableSectionHeaderStyle::largeWithSubtitle};
        auto header = std::make_shared<ZTableSectionHeaderView>(styles[section]);
        header->setTitle(section == 1 ? "Small header" : "Large header");
        if (section == 2) {
            header->setSubTitle("With a caption subtitle");
        }
        return header;
    }
};

// Draws a small two-coloured picture in memory, so the header needs no image file. The first fill
// covers all of the 8 by 6 bitmap and the second paints over the rows from 3 to 6, so their order
// matters.
std::shared_ptr<UIImage> headerImage() {
    auto context = CGContext::makeBitmap(8, 6);
    context->setFillColor(ZColor::midnightblue08().cgColor());
    context->fill(CGRect(0, 0, 8, 6));
    context->setFillColor(ZColor::evergreen06().cgColor());
    context->fill(CGRect(0, 3, 8, 3));
    return UIImage::make(context->makeImage());
}

bool table(const std::filesystem::path& out) {
    Page page;
    // Held by this function until the picture is written, so the data source and delegate outlive
    // the drawing whether or not the list keeps them.
    auto trips = std::make_shared<Trips>();
    auto list = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    // Must come before the first layout, since Trips dequeues cells of this type as soon as the
    // list asks for rows.
    registerCell<ZTableViewCell>(*list);
    list->setDataSource(trips);
    list->setDelegate(trips);
    page.canvas().addSubview(list);
    // The list fills the canvas from edge to edge, top included, so it bypasses the stacking of
    // Page::add().
    setConstraintEqualTo(*list, page.canvas(), 0);
    auto header = setStretchyTableHeader(*list, headerImage(), std::nullopt);
    page.window().layoutIfNeeded();
    // A negative offset is what a list has while it is pulled down past its top, here by 60
    // points. The layout before it gives the list its size, and the direct call after it tells the
    // header of the new offset so that it stretches before the snapshot.
    list->setContentOffset(CGPoint{0, -60});
    header->scrollViewDidScroll(*list);
    return page.write(out / "table.png");
}

// Does its work only when the build defines VYN_GALLERY_BUNDLE_DIR; otherwise the pages are drawn
// without loading the kit's fonts here. It registers the parent of that folder, so /a/b leads to
// /a. With a trailing slash parent_path() would yield /a/b instead.
void loadFonts() {
#ifdef VYN_GALLERY_BUNDLE_DIR
    const std::filesystem::path bundle = VYN_GALLERY_BUNDLE_DIR;
    Bundle::registerBundle<BundleIdentifyingClass>(bundle.parent_path());
    ZFontLoader::loadAllFonts();
#endif
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 if at least one picture could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: controls-gallery <out-folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // Creates missing parent folders too and accepts a folder that is already there. On failure it
    // throws, which ends the program before anything is drawn.
    std::filesystem::create_directories(out);
    // Has to run before the first page is built, so that the labels find their fonts.
    loadFonts();
    // The names serve only the error message; each function chooses its own file name, so renaming
    // a picture means changing both places.
    const std::vector<std::pair<const char*, std::function<bool(const std::filesystem::path&)>>> families = {
        {"buttons", buttons},
        {"labels", labels},
        {"underline-segment", underline},
        {"textfields", textFields},
        {"segment", segments},
        {"radio", radios},
        {"table", table}};
    int failures = 0;
    // A failed picture is reported and counted, but the remaining families are still drawn.
    for (const auto& [name, draw] : families) {
        if (!draw(out)) {
            std::fprintf(stderr, "controls-gallery: could not write %s\n", name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
