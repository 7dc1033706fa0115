#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace server {

// What the server shares with its client. The values come from the app's settings file.
struct Secrets {
  std::string client_secret;  // Of the game API.
  std::string kit_client_id;
  std::string kit_client_secret;
  std::string kit_grant_type;
  std::string kit_user_name;
  std::string kit_password;
  std::string kit_scope;

  // From the "secrets" section of the settings. What is missing there is empty.
  static Secrets FromSettings(const nlohmann::ordered_json& settings);
};

struct Options {
  std::filesystem::path database;
  // The RSA key pair, made if the file is missing; beside the database by default. Tests share one file, since making
  // a key takes longer than most of them do.
  std::filesystem::path key_file;
  // A free port is taken when this one is in use, or 0.
  int port = 5000;
  Secrets secrets;
  // Called on the server's threads.
  std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
  // For draws, ids and rivals.
  std::optional<std::uint64_t> random_seed;
  // Whether a change is on the disk before it is answered. Tests need not wait for that.
  bool durable = true;
};

}  // namespace server
