#pragma once
// The id list text of the settings store: {"Items":[2,5,11]}, ids in the order added.
// ToJson writes it (pretty-printed: one element per line); FromJson reads any JSON
// whitespace. Text that is not such a list gives the empty list and a log line; elements
// that are not non-negative integers are skipped with a log line.
#include <string>
#include <string_view>
#include <vector>

namespace Plumwick {

class JsonHelper {
 public:
  struct Wrapper {
    std::vector<int> Items;
  };

  static std::vector<int> FromJson(std::string_view json);
  static std::string ToJson(const std::vector<int>& items, bool prettyPrint);
};

// An id list kept under a settings key. An absent key is the empty list.
class StoredIdList {
 public:
  static std::vector<int> Read(const std::string& key);
  // Writes the whole list (pretty-printed) and flushes the store.
  static void Write(const std::string& key, const std::vector<int>& ids);
  // Reads, appends id at the end (no duplicate check), writes back and flushes.
  static void Add(const std::string& key, int id);
  static bool Contains(const std::vector<int>& ids, int id);
};

}  // namespace Plumwick
