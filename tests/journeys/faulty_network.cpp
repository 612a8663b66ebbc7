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

void FaultyNetwork::Forget() {
  const std::scoped_lock lock(mutex_);
  seen_.clear();
}

void FaultyNetwork::Relay(const httplib::Request& request, httplib::Response& response) {
  if (Spoil(request, response)) return;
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
  if (!reply) return;
  const std::scoped_lock lock(mutex_);
  response.set_content(rewrite_ ? rewrite_(reply->body) : reply->body, "application/json");
}

bool FaultyNetwork::Spoil(const httplib::Request& request, httplib::Response& response) {
  constexpr std::string_view kBase = "lunora-home/";
  const std::string endpoint = request.path.substr(request.path.find(kBase) + kBase.size());

  std::unique_lock lock(mutex_);
  seen_[endpoint].push_back(request.target + " " + request.body);
  const auto found = faults_.find(endpoint);
  if (found == faults_.end() || found->second.times == 0) return false;
  --found->second.times;

  const Fault fault = found->second;
  if (fault.kind == Fault::Kind::Drop) {
    response.set_content_provider(1, "application/json", [](auto, auto, auto&) { return false; });
    return true;
  }
  if (fault.kind != Fault::Kind::Answer) {
    healed_.wait(lock, [&] { return !faults_.contains(endpoint); });
  }
  if (fault.kind == Fault::Kind::Delay) return false;
  response.status = fault.status;
  response.set_content(fault.body, "application/json");
  return true;
}

}  // namespace lunora::playtest
