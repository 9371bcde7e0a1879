#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::player_file {

// The player file is a .NET binary-formatter stream (MS-NRBF). These are the parts of that
// format the file uses; the writer emits them and the reader accepts nothing else.

// Record types, by their tag byte.
enum class Record : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};

// Member types of a class record.
enum class BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kSystemClass = 3,
  kClass = 4,
  kPrimitiveArray = 7,
};

// Primitive types.
enum class Primitive : std::uint8_t { kNone = 0, kBoolean = 1, kInt32 = 8 };

// The single-dimension, zero-based array shape of an array record.
inline constexpr std::uint8_t kSingleArray = 0;

// The library that holds the app's stored types.
inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kPlayerDataName = "PlayerData";
inline constexpr std::string_view kCardName = "MyFlashcards+Options";
inline constexpr std::string_view kCardArrayName = "MyFlashcards+Options[]";
inline constexpr std::string_view kIntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kCardListName =
    "System.Collections.Generic.List`1[[MyFlashcards+Options, Assembly-CSharp, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

// One member of a stored class, as its class record declares it.
struct StoredMember {
  std::string name;
  BinaryType type;
  Primitive primitive = Primitive::kNone;  // of kPrimitive and kPrimitiveArray members
  std::string_view className;              // of kSystemClass and kClass members
};

// A class of the stored graph with its members in stored order.
struct StoredClass {
  std::string_view name;
  bool system;  // a framework class, written without a library
  std::vector<StoredMember> members;
};

// The four classes: the root record, the two framework lists and the flashcard record. The
// root's and the flashcard's members follow their records' field descriptions.
const StoredClass& PlayerDataClass();
const StoredClass& IntListClass();
const StoredClass& CardListClass();
const StoredClass& CardClass();

// The list class's member that holds the backing array, its count and its change count.
inline constexpr std::size_t kListItems = 0;
inline constexpr std::size_t kListSize = 1;
inline constexpr std::size_t kListVersion = 2;

// The class named so in a class record of the given kind, or nullptr.
const StoredClass* FindClass(std::string_view name, bool system);

}  // namespace lumora::player_file
