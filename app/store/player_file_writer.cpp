#include "app/store/player_file_writer.h"

#include <deque>
#include <map>
#include <string_view>
#include <utility>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_layout.h"

namespace lumora {
namespace {

using namespace player_file;

// The formatter's object ids. Every lookup takes the next number, also for an object that
// already has an id, unless it is the object of the lookup just before; value records
// written in place take negative numbers. Equal strings count as one object, as interned
// strings are, and so do all empty arrays of one element type.
class ObjectIds {
 public:
  enum class Kind { kUnique, kString, kEmptyInts, kEmptyCards };

  // The id of an object; second is true when the object has no id yet.
  std::pair<int32_t, bool> Lookup(Kind kind, std::string_view text = {}) {
    const Key key{kind, text};
    if (kind != Kind::kUnique && hasPrevious_ && previous_ == key) return {previousId_, false};
    const int32_t next = next_++;
    int32_t id = next;
    bool isNew = true;
    if (kind != Kind::kUnique) {
      const auto [it, inserted] = known_.try_emplace(key, next);
      id = it->second;
      isNew = inserted;
    }
    previous_ = key;
    previousId_ = id;
    hasPrevious_ = true;
    return {id, isNew};
  }
  // The id of a new object.
  int32_t New() { return Lookup(Kind::kUnique).first; }
  // The id of a value record written in place.
  int32_t Value() { return -(next_++); }

 private:
  using Key = std::pair<Kind, std::string_view>;
  std::map<Key, int32_t> known_;
  Key previous_{};
  int32_t previousId_ = 0;
  bool hasPrevious_ = false;
  int32_t next_ = 1;
};

// The capacity of a List<T> that Add has grown to hold n elements.
int32_t GrownCapacity(std::size_t n) {
  if (n == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < n) capacity *= 2;
  return static_cast<int32_t>(capacity);
}

class Writer {
 public:
  std::vector<std::uint8_t> Run(PlayerData& data) {
    const int32_t root = ids_.New();
    Byte(Record::kHeader);
    Int(root);
    Int(-1);  // no header object
    Int(1);   // format version 1.0
    Int(0);
    library_ = ids_.New();
    Byte(Record::kLibrary);
    Int(library_);
    String(kLibraryName);
    ClassHeader(PlayerDataClass(), root);
    engine::FieldList fields;
    data.Describe(fields);
    const auto& members = PlayerDataClass().members;
    for (std::size_t i = 0; i < members.size(); ++i) Member(members[i], fields.entries[i].ref);
    while (!queue_.empty()) {
      const Job job = queue_.front();
      queue_.pop_front();
      WriteJob(job);
    }
    Byte(Record::kMessageEnd);
    return std::move(out_);
  }

 private:
  // An object written after the record that refers to it, first in, first out.
  struct Job {
    enum class Kind { kIntList, kCardList, kIntArray, kCardArray } kind;
    void* list;  // the std::vector behind it
    int32_t id;
  };

  void Byte(std::uint8_t v) { out_.push_back(v); }
  void Byte(Record r) { Byte(static_cast<std::uint8_t>(r)); }
  void Byte(BinaryType t) { Byte(static_cast<std::uint8_t>(t)); }
  void Byte(Primitive p) { Byte(static_cast<std::uint8_t>(p)); }
  void Int(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
      out_.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  // A length-prefixed string: the byte count in 7-bit groups, then the UTF-8 bytes.
  void String(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      Byte(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    Byte(static_cast<std::uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  void Reference(int32_t id) {
    Byte(Record::kMemberReference);
    Int(id);
  }

  // The class record of an object: the full member description the first time a class is
  // written, a back reference to it after.
  void ClassHeader(const StoredClass& c, int32_t id) {
    const auto described = described_.find(&c);
    if (described != described_.end()) {
      Byte(Record::kClassWithId);
      Int(id);
      Int(described->second);
      return;
    }
    described_.emplace(&c, id);
    Byte(c.system ? Record::kSystemClassWithMembersAndTypes : Record::kClassWithMembersAndTypes);
    Int(id);
    String(c.name);
    Int(static_cast<int32_t>(c.members.size()));
    for (const auto& m : c.members) String(m.name);
    for (const auto& m : c.members) Byte(m.type);
    for (const auto& m : c.members) {
      switch (m.type) {
        case BinaryType::kPrimitive:
        case BinaryType::kPrimitiveArray:
          Byte(m.primitive);
          break;
        case BinaryType::kSystemClass:
          String(m.className);
          break;
        case BinaryType::kClass:
          String(m.className);
          Int(library_);
          break;
        case BinaryType::kString:
          break;
      }
    }
    if (!c.system) Int(library_);
  }

  void StringValue(std::string_view s) {
    const auto [id, isNew] = ids_.Lookup(ObjectIds::Kind::kString, s);
    if (!isNew) return Reference(id);
    Byte(Record::kObjectString);
    Int(id);
    String(s);
  }

  void Member(const StoredMember& m, const engine::ValueRef& ref) {
    switch (ref.kind) {
      case engine::FieldKind::kBool:
        return Byte(ref.As<bool>() ? 1 : 0);
      case engine::FieldKind::kInt:
        return Int(ref.As<int32_t>());
      case engine::FieldKind::kString:
        return StringValue(ref.As<std::string>());
      default: {
        const bool ints = m.className == kIntListName;
        Schedule({ints ? Job::Kind::kIntList : Job::Kind::kCardList, ref.ptr, ids_.New()});
        return;
      }
    }
  }

  void Schedule(const Job& job) {
    queue_.push_back(job);
    Reference(job.id);
  }

  void WriteJob(const Job& job) {
    switch (job.kind) {
      case Job::Kind::kIntList:
        return ListObject(job, IntListClass(),
                          static_cast<std::vector<int32_t>*>(job.list)->size());
      case Job::Kind::kCardList:
        return ListObject(job, CardListClass(),
                          static_cast<std::vector<MyFlashcardsOptions>*>(job.list)->size());
      case Job::Kind::kIntArray:
        return IntArray(job);
      case Job::Kind::kCardArray:
        return CardArray(job);
    }
  }

  // A List<T>: its backing array (the one shared empty array while it never grew), its count
  // and its change count.
  void ListObject(const Job& job, const StoredClass& c, std::size_t size) {
    ClassHeader(c, job.id);
    const bool ints = job.kind == Job::Kind::kIntList;
    if (size == 0) {
      const auto [id, isNew] =
          ids_.Lookup(ints ? ObjectIds::Kind::kEmptyInts : ObjectIds::Kind::kEmptyCards);
      if (isNew)
        queue_.push_back({ints ? Job::Kind::kIntArray : Job::Kind::kCardArray, job.list, id});
      Reference(id);
    } else {
      Schedule({ints ? Job::Kind::kIntArray : Job::Kind::kCardArray, job.list, ids_.New()});
    }
    Int(static_cast<int32_t>(size));
    Int(static_cast<int32_t>(size));
  }

  void IntArray(const Job& job) {
    const auto& values = *static_cast<const std::vector<int32_t>*>(job.list);
    const int32_t capacity = GrownCapacity(values.size());
    Byte(Record::kArraySinglePrimitive);
    Int(job.id);
    Int(capacity);
    Byte(Primitive::kInt32);
    for (int32_t v : values) Int(v);
    for (std::size_t i = values.size(); i < static_cast<std::size_t>(capacity); ++i) Int(0);
  }

  // The flashcards' backing array: each slot a value record in place, the unused ones with
  // null texts.
  void CardArray(const Job& job) {
    auto& cards = *static_cast<std::vector<MyFlashcardsOptions>*>(job.list);
    const int32_t capacity = GrownCapacity(cards.size());
    Byte(Record::kArray);
    Int(job.id);
    Byte(kSingleArray);
    Int(1);  // rank
    Int(capacity);
    Byte(BinaryType::kClass);
    String(kCardName);
    Int(library_);
    for (int32_t i = 0; i < capacity; ++i) {
      ClassHeader(CardClass(), ids_.Value());
      if (static_cast<std::size_t>(i) < cards.size()) {
        engine::FieldList fields;
        cards[i].Describe(fields);
        for (const auto& e : fields.entries) StringValue(e.ref.As<std::string>());
      } else {
        for (std::size_t m = 0; m < CardClass().members.size(); ++m) Byte(Record::kObjectNull);
      }
    }
  }

  std::vector<std::uint8_t> out_;
  ObjectIds ids_;
  int32_t library_ = 0;
  std::map<const StoredClass*, int32_t> described_;
  std::deque<Job> queue_;
};

}  // namespace

std::vector<std::uint8_t> PlayerFileWriter::Write(const PlayerData& data) {
  // The description hands out references to the fields; the writer only reads through them.
  return Writer().Run(const_cast<PlayerData&>(data));
}

}  // namespace lumora
