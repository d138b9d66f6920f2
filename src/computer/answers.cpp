/*
 * Lists the plays with which a computer seat could answer what lies on the table. `ListAnswers`
 * picks one walk by the kind of the table's play; the walk goes through positions in the hand,
 * held as sets of bits, and appends candidates. The order matters, because several rules ask
 * whether the list is still empty before they offer high cards or a bomb. The style sets the
 * thresholds, and chance decides whether aces and 2s are held back.
 */
#include <algorithm>

#include "computer/candidates.h"
#include "rules/combinations.h"

namespace computer {
namespace {

using namespace rules;

// How often, in percent, a seat holds a play back while every hand has three cards or more.
constexpr int kHoldZelkChance = 90;
// That makes 91 for a pair and 96 for a triple. Full houses use the pair's figure too.
constexpr int kHoldPairOfTwos = kHoldZelkChance + 1;
constexpr int kHoldTripleOfTwos = kHoldZelkChance + 6;
constexpr int kHoldAces = 50;

// Once some hand is shorter, only plays with several 2s are still held back, and seldom.
constexpr int kLastCards = 2;
// A single 2 is not held back at all by then, see `PartsWithSingle`.
constexpr int kHoldTwosAtTheEnd = 11;

/// The walks that answer a play, one for each kind. Each stops only where something can be found.
class Answers {
public:
    // The hand, the style, the random source and the list are held by reference and must outlive
    // this object.
    Answers(const SeatView& view, const Style& style, Random& random, CandidateList& list)
        : hand_(view.hand),
          table_(view.table),
          smallestHand_(view.smallestHand),
          style_(style),
          random_(random),
          list_(list) {}

    void ToSingle() {
        // Cards of the table's own value are included, since the full comparison with the ranking
        // card below can still favour them.
        const Positions singles = hand_.From(table_.value) & ~GuardedCards();
        const Positions fours = FoaksOnce(style_.foakOnSingle);
        for (int i : Each(singles | fours)) {
            if (Has(singles, i) && hand_[i] > RankingCard(table_) && PartsWithSingle(hand_[i].value)) {
                list_.push_back(Candidate::Set(i, 1));
            }
            // Four of a kind is offered only once something is in the list, so a hand without a
            // fitting single before or at this position passes it over. Straight flushes are not
            // offered on a single.
            if (!list_.empty()) ListBombs(i, 0, fours);
        }
    }

    void ToPair() {
        const Positions flushes = StraightFlushesOnSet();
        const Positions fours = FoaksOnce(style_.foakOnSet);
        const Positions pairs = hand_.Pairs() & hand_.From(table_.value);
        // The second card of a pair leads to the same pair again. With six cards, a pair at 3 is
        // tried at 3 and at 4; with five cards, position 4 is the last and is left out.
        const Positions seconds = style_.findsSetsAgain ? (pairs << 1) & AllButLast(1) : 0;
        for (int i : Each(flushes | fours | pairs | seconds)) {
            // Bombs come before the pair at the same position, and once one is listed
            // `PartsWithSet` turns down aces and 2s.
            ListBombs(i, flushes, fours);
            if (Has(pairs, i)) TryPair(i);
            if (Has(seconds, i)) TryPair(i - 1);
        }
    }

    void ToTriple() {
        const Positions flushes = StraightFlushesOnSet();
        const Positions fours = FoaksOnce(style_.foakOnSet);
        const Positions triples = HigherTriples();
        // When sets are found again, only a triple at position 0 is tried from its first card; the
        // others are reached from their second and third. In a hand of ten, a triple at 4 is tried
        // at 5 and 6, and one at 0 is tried at 0, 1 and 2.
        const Positions firsts = style_.findsSetsAgain ? triples & At(0) : triples;
        const Positions seconds = style_.findsSetsAgain ? (triples << 1) & AllButLast(2) : 0;
        const Positions thirds = style_.findsSetsAgain ? (triples << 2) & AllButLast(2) : 0;
        for (int i : Each(flushes | fours | firsts | seconds | thirds)) {
            ListBombs(i, flushes, fours);
            if (Has(firsts, i)) TryTriple(i);
            if (Has(seconds, i)) TryTriple(i - 1);
            if (Has(thirds, i)) TryTriple(i - 2);
        }
    }

    void ToStraight() {
        const Positions flushes = StraightFlushesOnce(style_.straightFlushOnFiveCards);
        const Positions fours = FoaksOnce(style_.foakOnStraight);
        for (int i : Each(hand_.RunStarts() | fours)) {
            ListBombs(i, flushes, fours);
            ForEachRun(hand_, i, [&](Run run) { TryRun(run, i); });
        }
    }

    void ToFullHouse() {
        const Positions flushes = StraightFlushesOnce(style_.straightFlushOnFiveCards);
        const Positions fours = FoaksOnce(style_.foakOnFullHouse);
        const Positions triples = HigherTriples();
        for (int i : Each(flushes | fours | triples)) {
            ListBombs(i, flushes, fours);
            if (Has(triples, i)) TryFullHouses(i);
        }
    }

    /// Of its fours, a seat only ever thinks of one that makes up its lowest cards.
    void ToFoak() {
        // Unlike in the walks above, straight flushes are listed here however many cards the other
        // hands hold.
        const Positions flushes = hand_.FlushRunStarts();
        const Positions kept = style_.keepsHighFoaks ? hand_.From(kAce) : 0;
        const Positions fours = hand_.Fours() & At(0) & hand_.From(table_.value + 1) & ~kept;
        for (int i : Each(flushes | fours)) ListBombs(i, flushes, fours);
    }

    void ToStraightFlush() {
        for (int i : Each(hand_.FlushRunStarts())) TryRun(StraightFlushFrom(hand_, i), i);
    }

private:
    bool SomeHandIsDownTo(int cards) const { return smallestHand_ <= cards; }
    // Shifting the full set down drops its highest positions: five cards are 11111, and without
    // the last one 01111.
    Positions AllButLast(int cards) const { return hand_.All() >> cards; }
    Positions HigherTriples() const { return hand_.Triples() & hand_.From(table_.value + 1); }

    /// The cards that are worth more in a combination than as singles. The last card of the hand
    /// does not count as half of a pair.
    Positions GuardedCards() const {
        // With nothing guarded, `ToSingle` may break up pairs and runs.
        if (SomeHandIsDownTo(style_.breaksUpCombinations)) return 0;
        // Of a run only the starting card is guarded. In a hand of five with a pair at 3 and 4,
        // position 3 is guarded and 4 stays free.
        return hand_.RunStarts() | ((hand_.Pairs() | (hand_.Pairs() << 1)) & AllButLast(1));
    }

    /// Four aces or 2s are never spent on a lower kind.
    Positions FoaksOnce(int cards) const {
        return SomeHandIsDownTo(cards) ? hand_.Fours() & ~hand_.From(kAce) : 0;
    }

    Positions StraightFlushesOnce(int cards) const {
        return SomeHandIsDownTo(cards) ? hand_.FlushRunStarts() : 0;
    }

    Positions StraightFlushesOnSet() const {
        // Straight flushes that start below an ace and those that start at an ace or higher have
        // thresholds of their own.
        const Positions high = hand_.From(kAce);
        return (StraightFlushesOnce(style_.straightFlushOnSet) & ~high) |
               (StraightFlushesOnce(style_.highStraightFlushOnSet) & high);
    }

    bool PartsWithSingle(int value) {
        // Low cards return before any random draw, so the number of draws depends on the hand.
        if (value < kAce || SomeHandIsDownTo(kLastCards)) return true;
        return !random_.Chance(value == kTwo ? kHoldZelkChance : kHoldAces);
    }

    /// Several aces or 2s are a last resort: they are not even considered beside another candidate.
    bool PartsWithSet(int value, int holdTwos) {
        if (value < kAce) return true;
        // Has to come before the draws: what was listed earlier in the walk settles the matter
        // without chance.
        if (!list_.empty()) return false;
        // Aces always go at this stage, while 2s are still held 11 times in 100; `holdTwos` counts
        // only before it.
        if (SomeHandIsDownTo(kLastCards)) return value == kAce || !random_.Chance(kHoldTwosAtTheEnd);
        return !random_.Chance(value == kTwo ? holdTwos : kHoldAces);
    }

    void ListBombs(int i, Positions flushes, Positions fours) {
        if (Has(flushes, i)) {
            const Positions cards = StraightFlushFrom(hand_, i).cards;
            list_.push_back(Candidate::Five(cards, Lowest(cards)));
        }
        if (Has(fours, i)) {
            // One four can give several candidates, all listed under the same position.
            ForEachFoak(hand_, i, [&](Positions cards) { list_.push_back(Candidate::Five(cards, i)); });
        }
    }

    void TryPair(int pair) {
        // Between pairs of equal value the higher card decides, so it is the one compared.
        const CardCode higher = std::max(hand_[pair], hand_[pair + 1]);
        if (higher > RankingCard(table_) && PartsWithSet(higher.value, kHoldPairOfTwos)) {
            list_.push_back(Candidate::Set(pair, 2));
        }
    }

    void TryTriple(int triple) {
        // A style that does not keep high triples skips both the chance and the check for an empty
        // list.
        if (!style_.keepsHighTriples || PartsWithSet(hand_[triple].value, kHoldTripleOfTwos)) {
            list_.push_back(Candidate::Set(triple, 3));
        }
    }

    void TryRun(Run run, int start) {
        if (run.key > RankingCard(table_)) list_.push_back(Candidate::Five(run.cards, start));
    }

    void TryFullHouses(int triple) {
        for (int pair : Each(PairsBeside(hand_, triple))) {
            // The later position holds the higher value, so aces or 2s in either part can hold the
            // full house back, even when they are only its pair.
            if (PartsWithSet(hand_[std::max(triple, pair)].value, kHoldPairOfTwos)) {
                list_.push_back(Candidate::Five(FullHouseOf(triple, pair), pair));
            }
        }
    }

    const IndexedHand& hand_;
    const HandCode table_;
    const int smallestHand_;
    const Style& style_;
    Random& random_;
    CandidateList& list_;
};

}  // namespace

// Appends to the list without clearing it, so candidates already in it count in the checks for an
// empty list. A table of any other kind adds nothing.
void ListAnswers(const SeatView& view, const Style& style, Random& random, CandidateList& list) {
    Answers answers(view, style, random, list);
    switch (view.table.kind) {
        case HandKind::Single: answers.ToSingle(); break;
        case HandKind::Pair: answers.ToPair(); break;
        case HandKind::Toak: answers.ToTriple(); break;
        case HandKind::Straight: answers.ToStraight(); break;
        case HandKind::FullHouse: answers.ToFullHouse(); break;
        case HandKind::Foak: answers.ToFoak(); break;
        case HandKind::StraightFlush: answers.ToStraightFlush(); break;
        default: break;
    }
}

}  // namespace computer
