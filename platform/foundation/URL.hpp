#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// An absolute or relative URL (RFC 3986), kept as its text and its parts. A value type.
//
// `make` accepts only well-formed text: a URL character in every position, "%" followed by two hex digits, a
// valid scheme when one is given, a numeric port. Spaces, non-ASCII characters, quotes, angle brackets and
// the like make it fail, as the platform's strict parser does; percent-encode them first.
class URL {
public:
    // The URL of `text`, or nothing when it is not a well-formed URL (the empty text included).
    static std::optional<URL> make(std::string_view text);
    // The file:// URL of an absolute path (a relative path is made absolute against the working folder).
    static URL fileURL(const std::filesystem::path& path);

    const std::string& absoluteString() const { return text_; }
    std::optional<std::string> scheme() const { return scheme_; }
    std::optional<std::string> host() const { return host_; }
    std::optional<int> port() const { return port_; }
    // The path, percent-decoded ("" when there is none).
    std::string path() const;
    // The query and fragment as written (still percent-encoded), without "?" or "#".
    std::optional<std::string> query() const { return query_; }
    std::optional<std::string> fragment() const { return fragment_; }

    bool isFileURL() const { return scheme_ == "file"; }
    // The file-system path of a file URL.
    std::filesystem::path filePath() const { return std::filesystem::path(path()); }
    std::string lastPathComponent() const;
    std::string pathExtension() const;
    // The URL with `component` (percent-encoded as needed) appended to its path after a "/".
    URL appendingPathComponent(std::string_view component) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    URL() = default;
    // ALPHA *( ALPHA / DIGIT / "+" / "-" / "." )
    static bool isValidScheme(std::string_view scheme);

    std::string text_;
    std::optional<std::string> scheme_;
    std::optional<std::string> user_;
    std::optional<std::string> password_;
    std::optional<std::string> host_;
    std::optional<int> port_;
    std::string encodedPath_;
    // Where the path starts in text_.
    std::size_t pathStart_ = 0;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;

    friend class URLComponents;
};

}  // namespace vyn
