#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lunora::playtest {

/// What happens to a request on its way.
struct Fault {
  enum class Kind {
    Answer,   ///< It gets `status` and `body`, and never arrives.
    Drop,     ///< Its connection is cut.
    Silence,  ///< It is not answered until `Heal`, and never arrives.
    Delay,    ///< It is held until `Heal`.
    Lose,     ///< It arrives, and then its connection is cut.
    Stall,    ///< It arrives, and its reply is held until `Heal`.
  };

  Kind kind = Kind::Answer;
  int status = 500;
  std::string body;
  /// How many requests it strikes; negative for all.
  int times = -1;

  /// The back-end's refusal with that message.
  static Fault Refusal(const std::string& message, int times = -1);
};

/// A real HTTP proxy between a game and its back-end, which notes the requests and spoils those
/// that it is told to. Endpoints go by their path below the environment's base.
class FaultyNetwork {
 public:
  explicit FaultyNetwork(std::string backendOrigin);
  ~FaultyNetwork();

  const std::string& Origin() const { return origin_; }

  void Break(const std::string& endpoint, Fault fault);
  /// Has `rewrite` change each reply from now on. It is called on one thread at a time.
  void Tamper(std::function<std::string(std::string)> rewrite);
  void Heal();

  /// The requests to an endpoint since `Forget`, each as its target and its body.
  std::vector<std::string> Seen(const std::string& endpoint);
  /// Their headers, by name as sent.
  std::vector<std::map<std::string, std::string>> HeadersSeen(const std::string& endpoint);
  void Forget();

 private:
  void Relay(const httplib::Request& request, httplib::Response& response);
  /// Notes the request, and gives the fault that strikes it.
  std::optional<Fault> Strike(const httplib::Request& request);
  /// Whether the request is done with.
  bool Spoil(const httplib::Request& request, const Fault& fault, httplib::Response& response);
  /// Spoils the back-end's reply.
  void SpoilReply(const httplib::Request& request, const Fault& fault, httplib::Response& response);
  void AwaitHealing(const httplib::Request& request);

  const std::string backendOrigin_;
  std::string origin_;
  std::mutex mutex_;
  std::condition_variable healed_;
  std::map<std::string, Fault> faults_;
  std::function<std::string(std::string)> rewrite_;
  std::map<std::string, std::vector<std::string>> seen_;
  std::map<std::string, std::vector<std::map<std::string, std::string>>> headersSeen_;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
};

}  // namespace lunora::playtest
