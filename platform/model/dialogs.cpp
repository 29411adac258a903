// SPDX-License-Identifier: MIT
#include "platform/model/dialogs.h"

namespace platform {

// Any other kind takes the table path, so KeyTable and CountTable come out alike, cells joined by
// tabs with no alignment.
std::string AsText(const Blocks& blocks) {
    std::string text;
    for (const Block& block : blocks) {
        if (block.kind == Block::Kind::Heading || block.kind == Block::Kind::Paragraph) {
            text += block.text;
            text += "\n\n";
            continue;
        }
        const auto addRow = [&text](const std::vector<std::string>& cells) {
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i > 0)
                    text += '\t';
                text += cells[i];
            }
            text += '\n';
        };
        addRow(block.table.columns);
        for (const auto& row : block.table.rows) addRow(row);
        // Headings ["a","b"] and one row ["x","y"] give "a\tb\nx\ty\n\n": this newline makes the
        // blank line after the table.
        text += '\n';
    }
    return text;
}

}  // namespace platform
