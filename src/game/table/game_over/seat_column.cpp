#include "game/table/game_over/seat_column.h"

#include "engine/graphics/text_mesh.h"
#include "record/amount_text.h"

namespace game {
namespace {

using engine::TextMesh;

constexpr engine::Color kYellowColor{0.957F, 0.804F, 0.051F, 1};
constexpr engine::Color kRedColor{1, 0.055F, 0.055F, 1};
// The cards of a row overlap as in a hand, so that each shows its rank and suit. A row holds at most
// `kRowLength` cards; more are shared evenly between rows, each of which hides the lower half of the
// one above it. A row one card longer than the row above it lies below, so that it hides the big pip
// of that row's last card too.
constexpr float kCardScale = 0.23F;
constexpr float kCardStep = 0.28F;
constexpr float kRowStep = 0.48F;
constexpr std::size_t kRowLength = 7;

/// Where card `index` of `count` lies in its rows, which are centred on the origin.
engine::Vec3 SheetSlot(std::size_t index, std::size_t count) {
    const std::size_t rows = (count + kRowLength - 1) / kRowLength;
    const std::size_t shortRow = count / rows;
    const std::size_t shortCards = shortRow * (rows - count % rows);
    const bool inShort = index < shortCards;
    const std::size_t rowLength = inShort ? shortRow : shortRow + 1;
    const std::size_t before = inShort ? 0 : shortCards;
    const std::size_t row = (index - before) / rowLength + (inShort ? 0 : shortCards / shortRow);
    return {CentredSlot((index - before) % rowLength, rowLength) * kCardStep,
            -CentredSlot(row, rows) * kRowStep, 0};
}

}  // namespace

void SeatColumn::WinnerTextCheck(const std::string& name, std::span<const SheetLine> lines) {
    Fill(name, lines, true);
}

void SeatColumn::TextCheck(const std::string& name, std::span<const SheetLine> lines, rules::CardSpan cards) {
    Fill(name, lines, false);
    DeckSpawner(cards);
}

void SeatColumn::Fill(const std::string& name, std::span<const SheetLine> lines, bool isWinner) {
    root_->Require<TextMesh>("Name").SetText(name);
    root_->Require("End").SetActive(isWinner);

    const std::vector<engine::Object*>& rows = root_->Require("Lines").Children();
    const std::size_t first = isWinner ? rows.size() - lines.size() : 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row]->SetActive(row >= first);
        const SheetLine line = row >= first && row - first < lines.size() ? lines[row - first] : SheetLine{};
        auto& number = rows[row]->Require<TextMesh>("Number");
        number.SetText(line.number);

        // The label has whatever width its number leaves.
        auto& label = rows[row]->Require<TextMesh>("Label");
        engine::TextStyle style = label.Style();
        style.maxWidth = number.GetObject().LocalPosition().x - label.GetObject().LocalPosition().x -
                         number.MeasureWidth(line.number + " ");
        label.SetStyle(style);
        label.SetText(line.label);
    }
}

void SeatColumn::DeckSpawner(rules::CardSpan cards) {
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Cards& card = SpawnCard(root_->Require("Card"));
        card.ShowFace(cards[index]);
        card.Root().SetLocalScale({kCardScale, kCardScale, 1});
        card.Root().SetLocalPosition(SheetSlot(index, cards.size()));
        cards_.emplace_back(card);
    }
}

void SeatColumn::ShowResult(double coins) {
    auto& result = root_->Require<TextMesh>("Result");
    result.SetText((coins >= 0 ? "+" : "-") + record::CurrencyType(coins));
    result.SetColor(coins >= 0 ? kYellowColor : kRedColor);
    root_->Require("Slip").SetActive(coins < 0);
}

void SeatColumn::ShowBalance(double coins) {
    auto& balance = root_->Require<TextMesh>("Balance");
    balance.SetText(record::CurrencyType(coins));

    engine::Object& icon = root_->Require("Balance/Icon");
    constexpr float kIconGap = 0.16F;
    icon.SetLocalPosition({-balance.MeasureWidth(balance.Text()) / 2 - kIconGap, 0, 0});
}

void SeatColumn::Clear() {
    ReturnCards(cards_);
    root_->Require<TextMesh>("Result").SetText("");
    root_->Require("Slip").SetActive(false);
}

}  // namespace game
