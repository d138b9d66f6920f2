/*
 * Turns a stream of tagged records into plain named values, and writes one small fixed shape of
 * such a stream. Reading has three stages: `ReadRecord` and its helpers recurse through the stream
 * and file objects and class descriptions under their ids, `RequireTree` then follows the
 * references, and `MembersOf` copies out the root's members. Until that copy, names and texts are
 * views into the caller's bytes, which must outlive the `Reader`. Malformed input leaves as the
 * exception that `Require` throws.
 */
#include "vintrel/storage/binary_object.h"

#include <bit>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vintrel {
namespace {

// Bounds the recursion of both `ReadRecord` and `RequireTree`, and with it the use of the stack.
constexpr int kMaxDepth = 32;
// `ReadClass` allocates all members before it reads the first, so the claimed count must be small.
constexpr int kMaxMembers = 256;
constexpr int kMaxRank = 32;
/// Values held while reading; a one-byte value in the stream takes dozens of bytes in memory.
constexpr int kMaxValues = 100'000;

// The values are the tag bytes of the stream. A byte without an enumerator can still be cast and
// ends in the default case of `ReadObject`.
enum class Record {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithTypes = 4,
    ClassWithTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

// Kinds without an enumerator carry no further type detail, and their values are read as records.
enum class MemberKind { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class Primitive {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// `fault` completes the sentence begun here, so it starts with a verb.
void Require(bool holds, const char* fault) {
    if (!holds) throw BinaryObjectError(std::string("the binary object ") + fault);
}

/// Little-endian reads that never pass the end of the stream.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    // The returned view points into the stream itself. The check comes first because
    // `remove_prefix` beyond the end is undefined.
    std::string_view Take(std::size_t count) {
        Require(count <= rest_.size(), "is truncated");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Built from shifts, so the host's byte order does not matter: 2C 01 gives 0x2C + (0x01 << 8)
    // = 300. The final cast restores the sign, so FF FF read as int16 is -1.
    template <typename Integer>
    Integer Read() {
        std::uint64_t value = 0;
        int shift = 0;
        for (const unsigned char byte : Take(sizeof(Integer))) {
            value |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<Integer>(value);
    }

    int Byte() { return Read<std::uint8_t>(); }
    int Int() { return Read<std::int32_t>(); }

    // Negative counts must be refused here, as they would turn huge once converted to a size.
    int Count(int limit) {
        const int count = Int();
        Require(count >= 0 && count <= limit, "holds a count that is out of range");
        return count;
    }

    /// A text behind its length, which is written seven bits to the byte.
    std::string_view Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes carry 35 bits, enough for any 32-bit length; a sixth is refused before
            // its shift is used.
            Require(shift < 35, "holds a malformed text length");
            const int byte = Byte();
            // Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300. The cast precedes the
            // shift because the fifth group, shifted by 28, would not fit an int.
            length |= std::uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

private:
    std::string_view rest_;
};

struct Member {
    std::string_view name;
    /// Set when the value is written bare rather than as a record.
    std::optional<Primitive> primitive;
};

/// A value in place, or the id of the object that holds it.
struct Slot {
    BinaryValue value;
    std::optional<int> id;
};

struct Object {
    // `Open` marks an object on the path now being walked, `Done` one whose references have all
    // been checked.
    enum class Visit { No, Open, Done };

    std::optional<std::string_view> text;
    // Points into `classes_`, whose elements stay where they are when the map grows; null for
    // texts and arrays.
    const std::vector<Member>* members = nullptr;
    /// A class's members in order; of an array only the elements that are objects.
    std::vector<Slot> slots;
    Visit visit = Visit::No;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    BinaryObject ReadRoot() {
        Require(Record(in_.Byte()) == Record::Header, "has no header");
        const int rootId = in_.Int();
        in_.Int();
        // The two halves of the version are read in stream order, since && evaluates its left side
        // first.
        Require(in_.Int() == 1 && in_.Int() == 0, "has an unknown format version");
        for (Record kind = NextRecord(); kind != Record::End; kind = NextRecord()) ReadRecord(kind, 0);
        // Runs only after the last record, because a reference may point to an object that comes
        // later. It also proves that the root id exists, which the next line relies on.
        RequireTree(rootId, 0);
        return MembersOf(objects_.at(rootId));
    }

private:
    /// The kind of the next record; library names may stand before any record and mean nothing here.
    Record NextRecord() {
        for (;;) {
            const auto kind = Record(in_.Byte());
            if (kind != Record::Library) return kind;
            in_.Int();
            in_.Text();
        }
    }

    // Gives an empty slot for null, a value for a typed primitive, and an id for a reference or an
    // object. Objects themselves go into `objects_`, so top-level callers can drop the slot.
    Slot ReadRecord(Record kind, int depth) {
        Require(depth < kMaxDepth, "is nested too deeply");
        CountValue();
        switch (kind) {
            case Record::Null: return {};
            case Record::Reference: return {.id = in_.Int()};
            case Record::TypedPrimitive: return {.value = ReadPrimitive(Primitive(in_.Byte()))};
            default: break;
        }
        const int id = in_.Int();
        const auto [entry, isNew] = objects_.try_emplace(id);
        Require(isNew, "uses an object id twice");
        // Nested records insert into the same map, which may invalidate `entry` but not the
        // reference to its element passed here.
        ReadObject(kind, entry->second, id, depth + 1);
        return {.id = id};
    }

    void ReadObject(Record kind, Object& object, int id, int depth) {
        switch (kind) {
            case Record::String: object.text = in_.Text(); return;
            case Record::SystemClassWithTypes:
            case Record::ClassWithTypes:
                // Filed under the id of the first object of the class, by which later
                // `ClassWithId` records name it. This must precede `ReadMembers`, as a member may
                // already be another object of the same class.
                classes_[id] = ReadClass();
                if (kind == Record::ClassWithTypes) in_.Int();
                return ReadMembers(object, id, depth);
            case Record::ClassWithId: return ReadMembers(object, in_.Int(), depth);
            case Record::Array: {
                // Read in a statement of its own: the shape precedes the element type in the
                // stream, and the evaluation order of function arguments is unspecified.
                const int length = ReadArrayShape();
                return ReadElements(object, length, ReadTypeDetail(MemberKind(in_.Byte())), depth);
            }
            case Record::PrimitiveArray: {
                const int length = in_.Count(kMaxBinaryObjectBytes);
                return ReadElements(object, length, Primitive(in_.Byte()), depth);
            }
            case Record::ObjectArray:
            case Record::StringArray:
                return ReadElements(object, in_.Count(kMaxBinaryObjectBytes), std::nullopt, depth);
            default: Require(false, "holds a record of an unsupported kind");
        }
    }

    std::vector<Member> ReadClass() {
        in_.Text();
        std::vector<Member> members(in_.Count(kMaxMembers));
        for (Member& member : members) {
            // Descriptions take memory too, so each member counts towards the limit on values.
            CountValue();
            member.name = in_.Text();
        }
        // The kind bytes of all members stand together, ahead of the type details, hence the
        // second loop.
        const std::string_view kinds = in_.Take(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].primitive = ReadTypeDetail(MemberKind(kinds[i]));
        }
        return members;
    }

    // Consumes whatever follows a kind byte, even where it is not needed, to keep the cursor
    // aligned. A class has both a name and a library id; without a primitive, the value is a
    // record.
    std::optional<Primitive> ReadTypeDetail(MemberKind kind) {
        if (kind == MemberKind::Primitive) return Primitive(in_.Byte());
        if (kind == MemberKind::PrimitiveArray) in_.Byte();
        if (kind == MemberKind::SystemClass || kind == MemberKind::Class) in_.Text();
        if (kind == MemberKind::Class) in_.Int();
        return std::nullopt;
    }

    void ReadMembers(Object& object, int classId, int depth) {
        Require(classes_.contains(classId), "names a class that it does not describe");
        object.members = &classes_.at(classId);
        // Each member adds exactly one slot, so that `slots[i]` belongs to `members[i]`, as
        // `MembersOf` assumes. Runs of nulls are therefore not accepted here.
        for (const Member& member : *object.members) {
            if (member.primitive) {
                // `ReadRecord` counts its own values; bare primitives must be counted here.
                CountValue();
                object.slots.push_back({.value = ReadPrimitive(*member.primitive)});
            } else {
                object.slots.push_back(ReadRecord(NextRecord(), depth));
            }
        }
    }

    /// The number of elements of an array of any rank.
    int ReadArrayShape() {
        // From 3 up, the shape ends with one 32-bit lower bound per dimension, skipped below.
        const bool hasLowerBounds = in_.Byte() >= 3;
        const int rank = in_.Count(kMaxRank);
        std::size_t length = 1;
        for (int i = 0; i < rank; ++i) {
            length *= in_.Count(kMaxBinaryObjectBytes);
            // Checked after every factor, so the product cannot grow step by step until it
            // overflows. Dimensions 2 and 3 give 6 elements.
            Require(length <= kMaxBinaryObjectBytes, "holds an array that is too large");
        }
        if (hasLowerBounds) in_.Take(rank * sizeof(std::int32_t));
        return static_cast<int>(length);
    }

    // Primitive elements are read only to move past them; as nothing is stored, they do not count
    // as values. A false length soon meets the end of the stream, since each element takes at
    // least a byte.
    void ReadElements(Object& array, int length, std::optional<Primitive> primitive, int depth) {
        for (int left = length; left > 0;) {
            if (primitive) {
                ReadPrimitive(*primitive);
                --left;
            } else if (const Record kind = NextRecord(); kind == Record::NullRun256) {
                left -= in_.Byte();
            } else if (kind == Record::NullRun) {
                // A run may not cover more elements than are still due.
                left -= in_.Count(left);
            } else {
                // Ids are kept so that `RequireTree` can follow references through arrays; nulls
                // and typed primitives are dropped.
                if (Slot slot = ReadRecord(kind, depth); slot.id) array.slots.push_back(std::move(slot));
                --left;
            }
        }
    }

    BinaryValue ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return in_.Byte() != 0;
            case Primitive::Byte: return std::int64_t{in_.Byte()};
            case Primitive::SByte: return std::int64_t{in_.Read<std::int8_t>()};
            case Primitive::Int16: return std::int64_t{in_.Read<std::int16_t>()};
            case Primitive::UInt16: return std::int64_t{in_.Read<std::uint16_t>()};
            case Primitive::Int32: return std::int64_t{in_.Int()};
            case Primitive::UInt32: return std::int64_t{in_.Read<std::uint32_t>()};
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            // The 64 bits are kept as they are, so an unsigned value from 2^63 up comes out
            // negative.
            case Primitive::DateTime: return in_.Read<std::int64_t>();
            case Primitive::Single: return double{std::bit_cast<float>(in_.Read<std::uint32_t>())};
            case Primitive::Double: return std::bit_cast<double>(in_.Read<std::uint64_t>());
            case Primitive::Decimal: return std::string(in_.Text());
            case Primitive::Char: {
                const std::string_view lead = in_.Take(1);
                // A character is stored as UTF-8, whose lead byte tells its length by its leading
                // ones: 0x41 has none and stands alone, 0xE2 has three and takes two more bytes.
                const int length = std::countl_one(static_cast<unsigned char>(lead[0]));
                return std::string(lead).append(in_.Take(length > 1 ? length - 1 : 0));
            }
        }
        throw BinaryObjectError("the binary object holds a value of an unknown type");
    }

    void CountValue() { Require(++values_ <= kMaxValues, "holds too many values"); }

    /// Refuses references that lead nowhere or in a circle; each object is walked once.
    void RequireTree(int id, int depth) {
        Require(objects_.contains(id), "refers to an object that it does not hold");
        Object& object = objects_.at(id);
        Require(object.visit != Object::Visit::Open, "is cyclic");
        if (object.visit == Object::Visit::Done) return;
        Require(depth < kMaxDepth, "is nested too deeply");
        // Meeting an open object again means a circle, as in 1 to 2 to 1. An object shared by two
        // others is `Done` at the second meeting and passes.
        object.visit = Object::Visit::Open;
        for (const Slot& slot : object.slots) {
            if (slot.id) RequireTree(*slot.id, depth + 1);
        }
        object.visit = Object::Visit::Done;
    }

    BinaryObject MembersOf(const Object& root) const {
        Require(root.members != nullptr, "has no class as its root");
        BinaryObject result;
        std::size_t textBytes = 0;
        for (std::size_t i = 0; i < root.slots.size(); ++i) {
            const Slot& slot = root.slots[i];
            const auto text = slot.id ? objects_.at(*slot.id).text : std::nullopt;
            // Many members may share one text, and each gets its own copy.
            textBytes += text ? text->size() : 0;
            Require(textBytes <= kMaxBinaryObjectBytes, "is too large");
            // Slots with an id hold no value of their own, so an object or array yields
            // `std::monostate`. Of members with equal names, `emplace` keeps the first.
            result.emplace((*root.members)[i].name, text ? BinaryValue(std::string(*text)) : slot.value);
        }
        return result;
    }

    Cursor in_;
    std::unordered_map<int, std::vector<Member>> classes_;
    std::unordered_map<int, Object> objects_;
    int values_ = 0;
};

/// The counterpart of `Cursor`.
struct Writer {
    // Keeps only the low eight bits, which `Int` and `Text` rely on, and takes enumerators as well
    // as integers.
    template <typename Value>
    Writer& Byte(Value value) {
        bytes += static_cast<char>(value);
        return *this;
    }

    Writer& Int(int value) { return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24); }

    Writer& Text(std::string_view text) {
        std::size_t length = text.size();
        // Every byte but the last has its high bit set: 300 is written as AC, then 300 >> 7 = 2 as
        // 02.
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        Byte(length).bytes += text;
        return *this;
    }

    std::string bytes;
};

}  // namespace

BinaryObject ReadBinaryObject(std::string_view bytes) {
    Require(bytes.size() <= kMaxBinaryObjectBytes, "is too large");
    return Reader(bytes).ReadRoot();
}

std::string WriteBinaryObject(std::string_view className, std::string_view member, std::string_view text) {
    constexpr int kRootId = 1;
    constexpr int kLibraryId = 2;
    constexpr int kTextId = 3;
    Writer out;
    // Root id, a header id that `ReadRoot` skips, then the format version 1 and 0 that it demands.
    out.Byte(Record::Header).Int(kRootId).Int(-1).Int(1).Int(0);
    out.Byte(Record::Library).Int(kLibraryId).Text("Vintrel");
    out.Byte(Record::ClassWithTypes).Int(kRootId).Text(className);
    // The string kind has no type detail, so the library id follows it directly.
    out.Int(1).Text(member).Byte(MemberKind::String).Int(kLibraryId);
    out.Byte(Record::String).Int(kTextId).Text(text);
    // `bytes` is reached through a reference, so without the explicit move it would be copied.
    return std::move(out.Byte(Record::End).bytes);
}

}  // namespace vintrel
