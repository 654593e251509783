#pragma once

// CSV read back as a spreadsheet set for Romanian reads the suite's files:
// ";" between fields, LF after each line, a field between quotes holding
// ";", line ends and quotes (doubled). Written apart from wheels/core/csv.h,
// by the rule and not by its code, so that it checks the writer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csvread {

using Rows = std::vector<std::vector<std::string>>;

// The rows of `text`, or none when it breaks the dialect: a quote inside an
// unquoted field, a quoted field not closed, something after a closing
// quote but a separator or the line's end, a last line without its LF.
inline std::optional<Rows> readCsv(std::string_view text) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"' && field.empty()) {
            for (++at;; ++at) {
                if (at >= text.size()) {
                    return std::nullopt;
                }
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at];
            }
            if (at >= text.size() || (text[at] != ';' && text[at] != '\n')) {
                return std::nullopt;
            }
        }
        const char c = text[at++];
        if (c == ';' || c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            if (c == '\n') {
                rows.push_back(std::move(row));
                row.clear();
            }
        } else if (c == '"' || c == '\r') {
            return std::nullopt;
        } else {
            field += c;
        }
    }
    if (!row.empty() || !field.empty()) {
        return std::nullopt;
    }
    return rows;
}

} // namespace csvread
