// The Pay Table window's content: the pay sheet's figures as the player reads them.
#include "dialogs/PayTable.h"

#include <cstdio>
#include <string>

#include "base/Map.h"
#include "scoring/Judge.h"
#include "scoring/Mania.h"

namespace tumblor {

namespace {

std::string Format(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

int Number(const std::string& s) {
    int n = 0;
    for (char c : s) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : n;
    return n;
}

// The two fixed rules look at the start of the line only: cherries on the left wheel (and
// something else in the middle), cherries on the left and middle wheels.
std::array<int, kWheels> RuleCells(const std::string& rule) {
    const std::array<std::string, kWheels> parts = SplitLine(rule);
    const int first = Number(parts[0]);
    if (parts[1].empty()) return {first, PayTableRow::kNotThisOne, PayTableRow::kAny};
    return {first, Number(parts[1]), PayTableRow::kAny};
}

}  // namespace

PayTableContent PayTableContentFor(const PaySheet& sheet, const TablesPart& tables,
                                   const Surface& theme) {
    PayTableContent c;
    c.symbols = Surface(theme::kWidth, theme::kSymbolHeight);
    BlockCopy(c.symbols, 0, 0, theme::kWidth, theme::kSymbolHeight, theme, 0, 0, SRCCOPY);
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        const SheetRow& r = sheet.rows[i];
        PayTableRow row;
        if (i < 2) {
            row.cells = RuleCells(r.rule);
        } else {
            const std::array<std::string, kWheels> parts = SplitLine(r.rule);
            for (size_t w = 0; w < kWheels; ++w) row.cells[w] = Number(parts[w]);
        }
        row.pay = std::to_string(r.pay);
        // A chance is a whole number of 8,000 combinations: four decimals of a percent are exact.
        row.chance = Format("%.4f %%", 100.0 * r.probability);
        row.oneIn = r.probability > 0 ? Format("1 in %.1f", 1.0 / r.probability) : "never";
        c.rows.push_back(std::move(row));
    }
    c.returnPerCoin = Format("%.2f %%", 100.0 * sheet.totalReturn);
    c.hitFrequency = Format("%.2f %%", 100.0 * sheet.hitFrequency);
    c.jackpot = sheet.jackpotProbability > 0 ? Format("1 in %.0f", 1.0 / sheet.jackpotProbability)
                                             : std::string("never");
    for (size_t k = 0; k < kManiaSymbols; ++k) c.maniaSymbols[k] = Number(tables.ManiaSymbols[k]);
    for (int ring = 0; ring < kManiaRings; ++ring) c.maniaPrizes.push_back(ManiaPrize(ring));
    c.maniaSeconds = kManiaTicks * kManiaTickMs / 1000;
    return c;
}

PayTableContent PayTableWindow::Content() {
    if (!sheet_) sheet_ = ComputePaySheet(tables_);
    return PayTableContentFor(*sheet_, tables_, canvas_.ThemeDC);
}

void PayTableWindow::PayTableCommand() {
    windowing_.ShowPayTable(Content());
}

void PayTableWindow::ThemeChanged() {
    windowing_.RefreshPayTable(Content());
}

}  // namespace tumblor
