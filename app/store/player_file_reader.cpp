/*
 * Turns a .NET binary-formatter stream into a PlayerData in two passes. Stream reads the records
 * front to back into a table of objects by id, accepting only the layout's classes and counting
 * against fixed limits. Resolve then starts at the root object and copies the values into the
 * record; it has to wait for the end because a reference may name an object that comes later. Each
 * step returns false on failure and the first reason is kept, so the caller gets a whole record or
 * none.
 */
#include "app/store/player_file_reader.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_layout.h"

namespace lumora {
namespace {

using namespace player_file;

constexpr std::size_t kMaxNameBytes = 1024;
constexpr std::size_t kMaxLibraries = 4;
// Caps the growth of references_, which takes one entry for each reference record.
constexpr std::size_t kMaxReferences = 4 * PlayerFileReader::kMaxObjects;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Replaces each ill-formed UTF-8 sequence by U+FFFD: one for each longest start of a sequence,
// and one for each byte that starts none. The .NET formatter does not: its decoder throws on
// such bytes and the whole file is refused. We read the file all the same, so one bad text
// does not cost the child's progress.
std::string ValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      out += s[i++];
      continue;
    }
    // Stays 0 for a byte that can start no sequence, such as 0x80 or 0xFF; good then stays 1 and
    // that single byte is replaced.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    }
    // For E2 82 41 the lead asks for three bytes, 82 fits and 41 does not, so good ends at 2: one
    // U+FFFD is written, and 41 is read afresh as "A".
    std::size_t good = 1;
    while (good < length && i + good < s.size()) {
      const auto c = static_cast<unsigned char>(s[i + good]);
      if (c < (good == 1 ? low : 0x80) || c > (good == 1 ? high : 0xBF)) break;
      ++good;
    }
    if (length != 0 && good == length) {
      out.append(s.substr(i, length));
    } else {
      out += kReplacement;  // one for the longest start of a sequence
    }
    i += good;
  }
  return out;
}

// The text within the length limit, cut before the first character that does not fit whole.
std::string Bounded(std::string s) {
  if (s.size() <= PlayerFileReader::kMaxStringBytes) return s;
  // s[cut] is the first byte to be dropped. If it is a continuation byte, the cut moves back to
  // that character's lead byte, so the character goes as a whole.
  std::size_t cut = PlayerFileReader::kMaxStringBytes;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  s.resize(cut);
  return s;
}

// A member value: a primitive's value, or the id of the object it names.
struct Slot {
  // Holds an int, a bool as 0 or 1, or an object id; which one follows from the member's declared
  // type.
  int32_t value = 0;
  bool null = false;
};

struct ClassObject {
  const StoredClass* cls;
  std::vector<Slot> slots;  // one per member
};
struct IntArray {
  std::vector<int32_t> values;
};
struct CardArray {
  std::vector<Slot> slots;
};
using Object = std::variant<std::string, ClassObject, IntArray, CardArray>;

// Reads one stream once: the position, tables and counters are not reset. The bytes are not copied
// and must outlive the call to Run.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

  std::optional<PlayerData> Run(std::string* error) {
    std::optional<PlayerData> data;
    if (Stream()) data = Resolve();
    // The caller's error text is written only on failure, and may be null.
    if (!data && error) *error = error_;
    return data;
  }

 private:
  // Returns false so that a check can read "condition || Fail(reason)". Later calls do not replace
  // the first reason; the offset is the read position, which is past any bytes already taken.
  bool Fail(std::string_view reason) {
    if (error_.empty()) error_ = std::string(reason) + " at byte " + std::to_string(at_);
    return false;
  }
  // A fault in the graph of objects, found once the whole stream is read.
  bool FailGraph(std::string_view reason) {
    if (error_.empty()) error_ = reason;
    return false;
  }

  // ---- Bytes ----

  bool Byte(std::uint8_t& v) {
    if (at_ >= in_.size()) return Fail("the stream ends early");
    v = in_[at_++];
    return true;
  }
  bool Int(int32_t& v) {
    // The subtraction cannot wrap, because at_ advances only over bytes known to be there.
    if (in_.size() - at_ < 4) return Fail("the stream ends early");
    uint32_t u = 0;
    // Lowest byte first: 2C 01 00 00 gives 300.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in_[at_ + i]) << (8 * i);
    at_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  // A length-prefixed string of at most `limit` bytes.
  bool Text(std::string& s, std::size_t limit) {
    uint32_t length = 0;
    for (int group = 0;; ++group) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      // The fifth group is shifted by 28 bits, so only three more fit a non-negative int32. The
      // test also refuses a continuation bit here, which ends the loop at five bytes.
      if (group == 4 && b > 0x07) return Fail("bad string length");
      // Seven bits per byte, lowest group first: AC 02 gives 44 + 2 * 128 = 300.
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
      if (!(b & 0x80)) break;
    }
    // Tested before the text is copied, so a large length allocates nothing.
    if (length > limit) return Fail("string too long");
    if (in_.size() - at_ < length) return Fail("the stream ends early");
    s.assign(reinterpret_cast<const char*>(in_.data() + at_), length);
    at_ += length;
    return true;
  }
  bool Expect(std::string_view want, std::string_view what) {
    std::string got;
    if (!Text(got, kMaxNameBytes)) return false;
    return got == want || Fail(std::string("unexpected ") + std::string(what));
  }
  template <class E>
  bool ExpectByte(E want, std::string_view what) {
    std::uint8_t got = 0;
    if (!Byte(got)) return false;
    return got == static_cast<std::uint8_t>(want) ||
           Fail(std::string("unexpected ") + std::string(what));
  }

  // ---- Records ----

  bool Stream() {
    int32_t headerId = 0, major = 0, minor = 0;
    if (!ExpectByte(Record::kHeader, "stream start") || !Int(root_) || !Int(headerId) ||
        !Int(major) || !Int(minor)) {
      return false;
    }
    // The header id is read only to step over it.
    if (major != 1 || minor != 0) return Fail("unknown format version");
    if (root_ == 0) return Fail("no root object");
    for (;;) {
      Record tag = Record::kHeader;
      if (!Tag(tag)) return false;
      switch (tag) {
        case Record::kMessageEnd:
          // The end record is the one successful way out; bytes after it are not read.
          return true;
        case Record::kClassWithId:
        case Record::kSystemClassWithMembersAndTypes:
        case Record::kClassWithMembersAndTypes:
          if (!ClassRecord(tag, false, nullptr)) return false;
          break;
        case Record::kArraySinglePrimitive:
          if (!IntArrayRecord()) return false;
          break;
        case Record::kArray:
          if (!CardArrayRecord()) return false;
          break;
        default:
          return Fail("unexpected record");
      }
    }
  }

  // The next record's tag, after any library records.
  bool Tag(Record& tag) {
    // Library records may stand before any tagged record, member values and array elements
    // included, so they are taken in here and the callers never see them.
    for (;;) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      tag = static_cast<Record>(b);
      if (tag != Record::kLibrary) return true;
      int32_t id = 0;
      if (!Int(id) || !Expect(kLibraryName, "library")) return false;
      if (libraries_.size() >= kMaxLibraries) return Fail("too many libraries");
      // Libraries and objects share one range of ids, so a new id is looked up in both tables,
      // here and in Register.
      if (objects_.contains(id) || !libraries_.insert(id).second) return Fail("id used twice");
    }
  }

  bool Library(int32_t id) { return libraries_.contains(id) || Fail("unknown library id"); }

  bool Register(int32_t id, Object object) {
    if (id == 0) return Fail("object id 0");
    if (objects_.size() >= PlayerFileReader::kMaxObjects) return Fail("too many objects");
    // try_emplace leaves an existing object untouched and reports it, so a repeated id fails
    // instead of replacing what was read.
    if (libraries_.contains(id) || !objects_.try_emplace(id, std::move(object)).second) {
      return Fail("id used twice");
    }
    return true;
  }

  bool Reference(Slot& slot) {
    if (!Int(slot.value)) return false;
    if (references_.size() >= kMaxReferences) return Fail("too many references");
    // The object may still be to come, so the id is only noted here and checked in Resolve.
    references_.push_back(slot.value);
    return true;
  }

  // Counts array elements against the budget of the whole stream.
  bool Spend(int32_t length) {
    // Callers spend before they allocate, so a negative or oversized length never reaches a
    // vector.
    if (length < 0 || length > PlayerFileReader::kMaxArrayLength) return Fail("bad array length");
    elements_ += length;
    return elements_ <= PlayerFileReader::kMaxTotalElements || Fail("too many array elements");
  }

  // The member declarations of a class record, which must be the stored class's.
  bool Members(const StoredClass& c) {
    int32_t count = 0;
    if (!Int(count)) return false;
    if (count != static_cast<int32_t>(c.members.size())) return Fail("unexpected member count");
    // The format lists all names, then all types, then the extra type details, hence three passes
    // over the same members.
    for (const auto& m : c.members) {
      if (!Expect(m.name, "member name")) return false;
    }
    for (const auto& m : c.members) {
      if (!ExpectByte(m.type, "member type")) return false;
    }
    for (const auto& m : c.members) {
      switch (m.type) {
        case BinaryType::kPrimitive:
        case BinaryType::kPrimitiveArray:
          if (!ExpectByte(m.primitive, "primitive type")) return false;
          break;
        case BinaryType::kSystemClass:
          if (!Expect(m.className, "member class")) return false;
          break;
        case BinaryType::kClass: {
          int32_t library = 0;
          if (!Expect(m.className, "member class") || !Int(library) || !Library(library)) {
            return false;
          }
          break;
        }
        case BinaryType::kString:
          // A string member carries no further detail in the stream.
          break;
      }
    }
    return true;
  }

  // A class record and its values. In place (an array slot) only a flashcard may stand; the
  // stored record itself must be the root object.
  bool ClassRecord(Record tag, bool inPlace, int32_t* idOut) {
    int32_t id = 0;
    const StoredClass* c = nullptr;
    if (!Int(id)) return false;
    // The short form names an earlier object whose full class record declared the members, and
    // goes straight on to its own id's values.
    if (tag == Record::kClassWithId) {
      int32_t metadata = 0;
      if (!Int(metadata)) return false;
      const auto it = described_.find(metadata);
      if (it == described_.end()) return Fail("unknown class reference");
      c = it->second;
    } else {
      std::string name;
      if (!Text(name, kMaxNameBytes)) return false;
      c = FindClass(name, tag == Record::kSystemClassWithMembersAndTypes);
      if (!c) return Fail("unexpected class");
      if (!Members(*c)) return false;
      // Only the app's own classes name a library after their members; framework classes do
      // without.
      if (tag == Record::kClassWithMembersAndTypes) {
        int32_t library = 0;
        if (!Int(library) || !Library(library)) return false;
      }
      // A repeated id keeps the first entry here, and Register refuses it below.
      described_.try_emplace(id, c);
    }
    if (inPlace && c != &CardClass()) return Fail("unexpected class in an array");
    // Works both ways: the stored record under another id fails, and so does any other class under
    // the root's id.
    if ((c == &PlayerDataClass()) != (id == root_)) return Fail("unexpected root object");
    ClassObject object{c, std::vector<Slot>(c->members.size())};
    for (std::size_t i = 0; i < c->members.size(); ++i) {
      if (!Value(c->members[i], object.slots[i])) return false;
    }
    if (idOut) *idOut = id;
    return Register(id, std::move(object));
  }

  bool Value(const StoredMember& m, Slot& slot) {
    // Primitive values stand in the stream without a tag; the other members begin with one.
    if (m.type == BinaryType::kPrimitive) {
      if (m.primitive == Primitive::kInt32) return Int(slot.value);
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      slot.value = b;
      return b <= 1 || Fail("bad bool");
    }
    Record tag = Record::kHeader;
    if (!Tag(tag)) return false;
    if (tag == Record::kObjectNull) {
      slot.null = true;
      return true;
    }
    if (tag == Record::kMemberReference) return Reference(slot);
    if (tag == Record::kObjectString && m.type == BinaryType::kString) {
      std::string s;
      if (!Int(slot.value) || !Text(s, PlayerFileReader::kMaxStringBytes)) return false;
      // Replacing one bad byte takes three, so a text within the limit when read can outgrow it
      // and is bounded again after the repair.
      return Register(slot.value, Bounded(ValidUtf8(s)));
    }
    // Lists and arrays are not accepted inside a member; they come as records of their own and are
    // named by reference.
    return Fail("unexpected member value");
  }

  bool IntArrayRecord() {
    int32_t id = 0, length = 0;
    if (!Int(id) || !Int(length) || !ExpectByte(Primitive::kInt32, "array type") ||
        !Spend(length)) {
      return false;
    }
    // Checked before the vector is made, so a length the stream cannot back allocates nothing. It
    // also means the Int calls below cannot fail, which is why their results are not tested.
    if ((in_.size() - at_) / 4 < static_cast<std::size_t>(length)) {
      return Fail("the stream ends early");
    }
    IntArray array{std::vector<int32_t>(length)};
    for (int32_t& v : array.values) Int(v);
    return Register(id, std::move(array));
  }

  bool CardArrayRecord() {
    int32_t id = 0, rank = 0, length = 0, library = 0;
    if (!Int(id) || !ExpectByte(kSingleArray, "array shape") || !Int(rank)) return false;
    if (rank != 1) return Fail("unexpected array rank");
    if (!Int(length) || !Spend(length) || !ExpectByte(BinaryType::kClass, "array type") ||
        !Expect(kCardName, "array class") || !Int(library) || !Library(library)) {
      return false;
    }
    CardArray array;
    array.slots.reserve(length);
    // Counts filled slots and not records, because one null record can fill several slots.
    while (array.slots.size() < static_cast<std::size_t>(length)) {
      const std::size_t left = length - array.slots.size();
      Record tag = Record::kHeader;
      if (!Tag(tag)) return false;
      Slot slot;
      switch (tag) {
        case Record::kObjectNull:
          slot.null = true;
          array.slots.push_back(slot);
          break;
        case Record::kObjectNullMultiple256:
        case Record::kObjectNullMultiple: {
          int32_t count = 0;
          if (tag == Record::kObjectNullMultiple) {
            if (!Int(count)) return false;
          } else {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            count = b;
          }
          // With length 4 and one card read, left is 3: a run of three nulls is taken, a run of
          // four fails.
          if (count < 1 || static_cast<std::size_t>(count) > left) return Fail("bad null count");
          slot.null = true;
          array.slots.insert(array.slots.end(), count, slot);
          break;
        }
        case Record::kMemberReference:
          if (!Reference(slot)) return false;
          array.slots.push_back(slot);
          break;
        case Record::kClassWithId:
        case Record::kSystemClassWithMembersAndTypes:
        case Record::kClassWithMembersAndTypes:
          // A card written in place is registered like any other object and its id goes into the
          // slot, so Cards resolves it just as it does a referenced one.
          if (!ClassRecord(tag, true, &slot.value)) return false;
          array.slots.push_back(slot);
          break;
        default:
          return Fail("unexpected array element");
      }
    }
    return Register(id, std::move(array));
  }

  // ---- The record from the objects ----

  const ClassObject* ClassAt(const Slot& slot, const StoredClass& c) const {
    // Null, an unknown id, another kind of object and another class all give nullptr; the caller
    // decides what that means.
    if (slot.null) return nullptr;
    const auto it = objects_.find(slot.value);
    if (it == objects_.end()) return nullptr;
    const auto* object = std::get_if<ClassObject>(&it->second);
    return object && object->cls == &c ? object : nullptr;
  }

  bool StringAt(const Slot& slot, std::string& out) {
    // A null text is stored as an empty one.
    if (slot.null) {
      out.clear();
      return true;
    }
    const auto it = objects_.find(slot.value);
    const auto* s = it == objects_.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (!s) return FailGraph("a text member names no text");
    // References let one stored text stand for many: the copies are counted before made.
    textBytes_ += s->size();
    if (textBytes_ > PlayerFileReader::kMaxTotalTextBytes) {
      return FailGraph("the texts, with every reference counted, are too large");
    }
    out = *s;
    return true;
  }

  // The backing array and count of a list member; a null list gives an empty one.
  template <class Array>
  bool ListAt(const Slot& slot, const StoredClass& c, const Array*& array, int32_t& size) {
    array = nullptr;
    size = 0;
    if (slot.null) return true;
    const ClassObject* list = ClassAt(slot, c);
    if (!list) return FailGraph("a list member names no list");
    const Slot& items = list->slots[kListItems];
    const auto it = items.null ? objects_.end() : objects_.find(items.value);
    array = it == objects_.end() ? nullptr : std::get_if<Array>(&it->second);
    if (!array) return FailGraph("a list names no array");
    // The backing array may be longer than the list: with eight values and a size of 5, only the
    // first five count. A size above the array's length fails.
    size = list->slots[kListSize].value;
    std::size_t length;
    if constexpr (std::is_same_v<Array, IntArray>) {
      length = array->values.size();
    } else {
      length = array->slots.size();
    }
    return (size >= 0 && static_cast<std::size_t>(size) <= length) || FailGraph("bad list size");
  }

  bool Ints(const Slot& slot, std::vector<int32_t>& out) {
    const IntArray* array;
    int32_t size = 0;
    if (!ListAt(slot, IntListClass(), array, size)) return false;
    out.clear();
    // A null list leaves array null, and out stays empty.
    if (array) out.assign(array->values.begin(), array->values.begin() + size);
    return true;
  }

  bool Cards(const Slot& slot, std::vector<MyFlashcardsOptions>& out) {
    const CardArray* array;
    int32_t size = 0;
    if (!ListAt(slot, CardListClass(), array, size)) return false;
    // Sized once up front, because Describe hands out pointers into the elements and growing the
    // vector would move them.
    out.assign(size, {});
    for (int32_t i = 0; i < size; ++i) {
      // Each slot within the list's size must name a card, so a null there fails; slots past the
      // size are not looked at.
      const ClassObject* card = ClassAt(array->slots[i], CardClass());
      if (!card) return FailGraph("a flashcard slot names no flashcard");
      engine::FieldList fields;
      out[i].Describe(fields);
      for (std::size_t m = 0; m < fields.entries.size(); ++m) {
        // Slot m and entry m belong together because the card's layout was derived from the same
        // Describe.
        if (!StringAt(card->slots[m], fields.entries[m].ref.As<std::string>())) return false;
      }
    }
    return true;
  }

  std::optional<PlayerData> Resolve() {
    // Covers references from objects the root does not lead to as well, so one dangling id
    // anywhere refuses the file.
    for (int32_t id : references_) {
      if (!objects_.contains(id)) {
        FailGraph("a reference names no object");
        return std::nullopt;
      }
    }
    const ClassObject* root = ClassAt(Slot{root_}, PlayerDataClass());
    if (!root) {
      FailGraph("no stored record");
      return std::nullopt;
    }
    PlayerData data;
    engine::FieldList fields;
    data.Describe(fields);
    const auto& members = PlayerDataClass().members;
    // Members, slots and field entries run in step, as all three follow from PlayerData::Describe.
    // Each ref writes straight into data.
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Slot& slot = root->slots[i];
      const engine::ValueRef& ref = fields.entries[i].ref;
      bool ok = true;
      switch (ref.kind) {
        case engine::FieldKind::kBool:
          ref.As<bool>() = slot.value != 0;
          break;
        case engine::FieldKind::kInt:
          ref.As<int32_t>() = slot.value;
          break;
        case engine::FieldKind::kString:
          ok = StringAt(slot, ref.As<std::string>());
          break;
        default:
          // What remains are the two list kinds, told apart by class name; MemberOf accepts no
          // others.
          ok = members[i].className == kIntListName
                   ? Ints(slot, ref.As<std::vector<int32_t>>())
                   : Cards(slot, ref.As<std::vector<MyFlashcardsOptions>>());
          break;
      }
      // The partly filled record is dropped.
      if (!ok) return std::nullopt;
    }
    return data;
  }

  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
  std::string error_;
  int32_t root_ = 0;
  std::unordered_set<int32_t> libraries_;
  std::unordered_map<int32_t, const StoredClass*> described_;  // ids of full class records
  std::unordered_map<int32_t, Object> objects_;
  std::vector<int32_t> references_;
  // Summed over all arrays of the stream and wider than a length, so adding one more cannot
  // overflow.
  int64_t elements_ = 0;
  std::size_t textBytes_ = 0;  // bytes of the texts copied into the record so far
};

}  // namespace

std::optional<PlayerData> PlayerFileReader::Read(std::span<const std::uint8_t> bytes,
                                                 std::string* error) {
  // A fresh Reader for each call, so the limits count per file.
  return Reader(bytes).Run(error);
}

}  // namespace lumora
