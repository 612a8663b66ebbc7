#pragma once

#include <map>
#include <string>

namespace lunora::online {

/// Small secrets that outlast the run, as `Service<ProtectedStore>()`. They are kept in one file,
/// encrypted with AES-GCM under a random key of this installation. A file that is damaged, or whose
/// key is gone, reads as empty.
class ProtectedStore {
 public:
  using Values = std::map<std::string, std::string>;

  ProtectedStore();

  /// Empty when there is no such value.
  std::string Get(const std::string& name) const;

  /// Stores all of `changes` in one write.
  void Set(const Values& changes);

 private:
  std::string key_;
  Values values_;
};

}  // namespace lunora::online
