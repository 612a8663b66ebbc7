/*
 * Makes a temporary folder and runs programs inside it through GLib.
 */
#include "bake/sounds/workshop.h"

#include <glib.h>

#include <stdexcept>

namespace lunora::bake {

Workshop::Workshop() {
  g_autoptr(GError) error = nullptr;
  g_autofree char* folder = g_dir_make_tmp("lunora-bake-XXXXXX", &error);
  if (!folder) throw std::runtime_error(error->message);
  folder_ = folder;
}

Workshop::~Workshop() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor, which would end the
  // program.
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The arguments point into the strings of the command, which must not change until the program
  // ends.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                    nullptr, &output, &complaints, &status, &error)) {
    throw std::runtime_error(error->message);
  }
  // Output comes first and complaints after it, whichever was printed first.
  std::string printed = std::string(output) + complaints;
  if (status != 0) throw std::runtime_error(command.front() + " failed: " + printed);
  return printed;
}

}  // namespace lunora::bake
