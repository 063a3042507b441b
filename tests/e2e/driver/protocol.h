// The test driver's line protocol, free of any window system.
//
// A request is one line: the command name and its arguments separated by tabs.
// Inside an argument "\t", "\n" and "\\" stand for a tab, a line feed and a
// backslash, so any text fits on one line. The answer is one line holding one
// JSON object, always with "ok" (true or false) and, when false, "error".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quib::e2e {

// Splits a request line (UTF-8, without its line end) into name and arguments.
inline std::vector<std::string> SplitRequest(std::string_view line) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            parts.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            parts.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Builds one JSON object field by field. Strings are UTF-8 and escaped here.
class JsonObject {
public:
    JsonObject& Add(std::string_view key, std::string_view utf8) { return Raw(key, Quote(utf8)); }
    JsonObject& Add(std::string_view key, const char* utf8) { return Add(key, std::string_view(utf8)); }
    JsonObject& Add(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
    template <std::integral T>
    JsonObject& Add(std::string_view key, T value) { return Raw(key, std::to_string(value)); }
    JsonObject& Add(std::string_view key, const JsonObject& value) { return Raw(key, value.Text()); }
    JsonObject& Add(std::string_view key, const std::vector<JsonObject>& values) {
        std::string list = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) list += ',';
            list += values[i].Text();
        }
        return Raw(key, list + "]");
    }
    JsonObject& AddInts(std::string_view key, const std::vector<std::int64_t>& values) {
        std::string list = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) list += ',';
            list += std::to_string(values[i]);
        }
        return Raw(key, list + "]");
    }

    std::string Text() const { return "{" + body_ + "}"; }

    static std::string Quote(std::string_view utf8) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string out = "\"";
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
        return out + "\"";
    }

private:
    JsonObject& Raw(std::string_view key, const std::string& json) {
        if (!body_.empty()) body_ += ',';
        body_ += Quote(key) + ":" + json;
        return *this;
    }
    std::string body_;
};

}  // namespace quib::e2e
