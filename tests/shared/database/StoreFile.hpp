#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/DatabaseDriver.hpp"
#include "database/VynDb.hpp"
#include "sql/SqlConnection.hpp"

namespace vyn::test {

// A trip store file of its own in a fresh folder (removed with it): drivers configured as the store's, and a
// plain connection to look at the file as SQLite sees it.
class StoreFile {
public:
    using Row = std::vector<std::optional<std::string>>;

    // The folder is made below `base`, the system's temporary folder by default.
    explicit StoreFile(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / "vyn-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a folder for the store");
        }
        folder_ = pattern;
    }
    ~StoreFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    std::filesystem::path path() const { return folder_ / "databases" / "vyn.db"; }
    std::shared_ptr<SqlDriver> driver() const { return databaseDriver(path()); }
    std::shared_ptr<VynDb> db() const { return std::make_shared<VynDb>(driver()); }

    // Every row of `sql`, each column as text (absent for NULL), through a connection of its own.
    std::vector<Row> rows(const std::string& sql) const {
        std::vector<Row> result;
        auto outcome = withConnection([&](SqlConnection& connection) {
            return connection.withStatement(sql, StatementCaching::once, [&](SqlStatement& statement) {
                for (auto step = statement.step(); step && *step; step = statement.step()) {
                    Row row;
                    for (int column = 0; column < statement.columnCount(); ++column) {
                        row.push_back(statement.getString(column));
                    }
                    result.push_back(std::move(row));
                }
                return SqlResult<void>();
            });
        });
        EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.error().message);
        return result;
    }

    // Runs statements that yield no rows; fails the test when one fails.
    void run(const std::vector<std::string>& statements) const {
        auto outcome = withConnection([&](SqlConnection& connection) -> SqlResult<void> {
            for (const auto& sql : statements) {
                if (auto ran = connection.run(sql); !ran) {
                    return ran;
                }
            }
            return {};
        });
        ASSERT_TRUE(outcome.ok()) << outcome.error().message;
    }

    std::string text(const std::string& sql) const {
        auto all = rows(sql);
        return all.empty() || all[0].empty() || !all[0][0] ? std::string("<none>") : *all[0][0];
    }

private:
    template <class Use>
    SqlResult<void> withConnection(const Use& use) const {
        std::filesystem::create_directories(path().parent_path());
        auto connection = SqlConnection::open(path().string(), std::chrono::milliseconds(5000));
        if (!connection) {
            return connection.error();
        }
        return use(**connection);
    }

    std::filesystem::path folder_;
};

}  // namespace vyn::test
