#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vyn::test {

// One row of a drive trace of host/traces/: t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity.
struct TraceRow {
    std::int64_t seconds = 0;
    double lat = 0;
    double lng = 0;
    std::string activity;
};

// The rows of the trace `name` ("city-drive.csv"); empty when it cannot be read.
inline std::vector<TraceRow> readTrace(const std::string& name) {
    std::ifstream file(std::filesystem::path(VYN_TRACES_DIR) / name);
    std::vector<TraceRow> rows;
    std::string line;
    if (!std::getline(file, line)) {
        return rows;
    }
    while (std::getline(file, line)) {
        std::stringstream row(line);
        std::string fields[7];
        for (auto& field : fields) {
            std::getline(row, field, ',');
        }
        rows.push_back({std::stoll(fields[0]), std::stod(fields[1]), std::stod(fields[2]), fields[6]});
    }
    return rows;
}

// The rows of the drive itself: those whose activity is "automotive".
inline std::vector<TraceRow> drivingRows(const std::vector<TraceRow>& rows) {
    std::vector<TraceRow> driving;
    for (const auto& row : rows) {
        if (row.activity == "automotive") {
            driving.push_back(row);
        }
    }
    return driving;
}

}  // namespace vyn::test
