#include "journeys/faulty_network.h"

#include <fmt/format.h>
#include <httplib.h>

namespace lunora::playtest {

Fault Fault::Refusal(const std::string& message, int times) {
  return {.status = 401,
          .body = fmt::format(R"({{"statusCode": 401, "message": ["{}"], "error": ""}})", message),
          .times = times};
}

FaultyNetwork::FaultyNetwork(std::string backendOrigin)
    : backendOrigin_(std::move(backendOrigin)), server_(std::make_unique<httplib::Server>()) {
  const auto relay = [this](const httplib::Request& request, httplib::Response& response) {
    Relay(request, response);
  };
  server_->Get(".*", relay).Post(".*", relay).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The default options would let two tests share a port.
  server_->set_socket_options([](int) {});
  origin_ = fmt::format("http://127.0.0.1:{}", server_->bind_to_any_port("127.0.0.1"));
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FaultyNetwork::~FaultyNetwork() {
  Heal();
  server_->stop();
  listener_.join();
}

void FaultyNetwork::Break(const std::string& endpoint, Fault fault) {
  const std::scoped_lock lock(mutex_);
  faults_[endpoint] = std::move(fault);
}

void FaultyNetwork::Tamper(std::function<std::string(std::string)> rewrite) {
  const std::scoped_lock lock(mutex_);
  rewrite_ = std::move(rewrite);
}

void FaultyNetwork::Heal() {
  const std::scoped_lock lock(mutex_);
  faults_.clear();
  rewrite_ = nullptr;
  healed_.notify_all();
}

std::vector<std::string> FaultyNetwork::Seen(const std::string& endpoint) {
  const std::scoped_lock lock(mutex_);
  return seen_[endpoint];
}

std::vector<std::map<std::string, std::string>> FaultyNetwork::HeadersSeen(
    const std::string& endpoint) {
  const std::scoped_lock lock(mutex_);
  return headersSeen_[endpoint];
}

void FaultyNetwork::Forget() {
  const std::scoped_lock lock(mutex_);
  seen_.clear();
  headersSeen_.clear();
}

namespace {

/// The endpoint of a request, by its path below the environment's base.
std::string EndpointOf(const httplib::Request& request) {
  constexpr std::string_view kBase = "lunora-home/";
  return request.path.substr(request.path.find(kBase) + kBase.size());
}

void Cut(httplib::Response& response) {
  // A body would be sent in the provider's place.
  response.body.clear();
  response.set_content_provider(1, "application/json", [](auto, auto, auto&) { return false; });
}

}  // namespace

void FaultyNetwork::Relay(const httplib::Request& request, httplib::Response& response) {
  const std::optional<Fault> fault = Strike(request);
  if (fault && Spoil(request, *fault, response)) return;
  httplib::Client backend(backendOrigin_);
  backend.set_tcp_nodelay(true);
  httplib::Headers headers;
  for (const char* name : {"Authorization", "X-Lunora-home-Signature"}) {
    if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
  }
  const httplib::Result reply =
      request.method == "GET"
          ? backend.Get(request.target, headers)
          : backend.Post(request.target, headers, request.body, "application/json");
  response.status = reply ? reply->status : 502;
  if (reply) {
    const std::scoped_lock lock(mutex_);
    response.set_content(rewrite_ ? rewrite_(reply->body) : reply->body, "application/json");
  }
  if (fault) SpoilReply(request, *fault, response);
}

std::optional<Fault> FaultyNetwork::Strike(const httplib::Request& request) {
  const std::string endpoint = EndpointOf(request);
  const std::scoped_lock lock(mutex_);
  seen_[endpoint].push_back(request.target + " " + request.body);
  headersSeen_[endpoint].emplace_back(request.headers.begin(), request.headers.end());
  const auto found = faults_.find(endpoint);
  if (found == faults_.end() || found->second.times == 0) return std::nullopt;
  --found->second.times;
  return found->second;
}

bool FaultyNetwork::Spoil(const httplib::Request& request, const Fault& fault,
                          httplib::Response& response) {
  switch (fault.kind) {
    case Fault::Kind::Drop:
      Cut(response);
      return true;
    case Fault::Kind::Silence:
      AwaitHealing(request);
      [[fallthrough]];
    case Fault::Kind::Answer:
      response.status = fault.status;
      response.set_content(fault.body, "application/json");
      return true;
    case Fault::Kind::Delay:
      AwaitHealing(request);
      return false;
    case Fault::Kind::Lose:
    case Fault::Kind::Stall:
      return false;
  }
  return false;
}

void FaultyNetwork::SpoilReply(const httplib::Request& request, const Fault& fault,
                               httplib::Response& response) {
  if (fault.kind == Fault::Kind::Lose) Cut(response);
  if (fault.kind == Fault::Kind::Stall) AwaitHealing(request);
}

void FaultyNetwork::AwaitHealing(const httplib::Request& request) {
  std::unique_lock lock(mutex_);
  healed_.wait(lock, [&] { return !faults_.contains(EndpointOf(request)); });
}

}  // namespace lunora::playtest
