/*
 * Decides from a request's head what becomes of it: a reply at once, or a Reading, which tells the
 * server how much body to take and what then answers it. The constructor fills one table for GET
 * and one for POST; Route looks the path up there before it tries the time and the static folders.
 * Errors are thrown on the way and become the API's envelope in Refusal. Admit catches those of
 * the head, and the answer made in ToApi catches its own, as it may run after Admit has returned.
 */
#include "backend/routes.h"

#include <fmt/chrono.h>

#include <boost/url/parse.hpp>

#include "backend/api/api.h"
#include "backend/api/api_error.h"
#include "backend/static_files.h"

namespace lunora::backend {
namespace {

namespace http = server::http;

server::Reply JsonReply(http::status status, const Json& json, unsigned version) {
  http::response<http::string_body> reply(status, version);
  reply.set(http::field::content_type, "application/json");
  reply.keep_alive(false);
  reply.body() = json.dump();
  // Takes Content-Length from the body, so it must come after the body is set.
  reply.prepare_payload();
  return reply;
}

/// The reply to the exception that is being handled: its refusal in the API's envelope.
server::Reply Refusal(std::string_view path, unsigned version) {
  // Throwing again lets one function sort exceptions by type for both of its callers. It may be
  // called only from a catch block: with no exception in flight, a bare throw ends the program.
  // Only an ApiError's own message reaches the client; others go to the log.
  try {
    throw;
  } catch (const ApiError& error) {
    return JsonReply(static_cast<http::status>(error.status), error.Envelope(), version);
  } catch (const std::exception& error) {
    // Not fmt::print, which throws when the log lies on the disk that has just filled up.
    std::fputs(fmt::format("back-end: {} failed: {}\n", path, error.what()).c_str(), stderr);
  } catch (...) {
    std::fputs(fmt::format("back-end: {} failed\n", path).c_str(), stderr);
  }
  const ApiError failure(Status::InternalError, "Something went wrong");
  return JsonReply(http::status::internal_server_error, failure.Envelope(), version);
}

}  // namespace

Routes::Routes(Api& api, const std::filesystem::path& resources, Clock clock)
    : api_(api),
      bundles_(resources / "bundles"),
      policy_(resources / "backend/policy"),
      clock_(std::move(clock)) {
  for (const Environment& environment : kEnvironments) {
    for (const Endpoint& endpoint : Endpoints()) {
      auto& routes = endpoint.method == Method::Get ? gets_ : posts_;
      // The target keeps pointers to the environment and the endpoint, so both must outlive this
      // object.
      routes.emplace(fmt::format("{}{}", environment.basePath, endpoint.path),
                     Target{&environment, &endpoint});
    }
  }
}

server::Admission Routes::Admit(const server::Head& head, const std::string& client) {
  try {
    return Route(head, client);
  } catch (...) {
    return Refusal(head.target(), head.version());
  }
}

server::Reply Routes::Refuse(http::status status, unsigned version) {
  const auto code = static_cast<Status>(status);
  return JsonReply(status, ApiError(code, StatusName(code)).Envelope(), version);
}

server::Admission Routes::Route(const server::Head& head, const std::string& client) {
  const auto target = boost::urls::parse_origin_form(head.target());
  if (!target) throw ApiError(Status::BadRequest, "Bad Request");
  // path() undoes percent-encoding and leaves out the query: "/bundles/a%20b?x=1" becomes
  // "/bundles/a b". The tables, the time and the folders are all matched against this form.
  const std::string path = target->path();
  const bool get = head.method() == http::verb::get;
  // HEAD, too, is answered with "not found".
  if (!get && head.method() != http::verb::post) throw ApiError(Status::NotFound, "Not Found");

  const auto& routes = get ? gets_ : posts_;
  if (const auto found = routes.find(path); found != routes.end()) {
    Request request;
    for (const auto& parameter : target->params()) {
      request.query.emplace(parameter.key, parameter.value);
    }
    request.authorization = head[http::field::authorization];
    request.signature = head["X-Lunora-home-Signature"];
    request.client = client;
    return ToApi(found->second, head, std::move(request));
  }
  // What follows is for GET alone, so a POST to the time or to a file ends here.
  if (!get) throw ApiError(Status::NotFound, "Not Found");
  if (path == kTimePath) {
    const std::time_t now = clock_();
    const Json reply = {{"datetime", fmt::format("{:%FT%T%z}", fmt::localtime(now))},
                        {"utc_datetime", fmt::format("{:%FT%T}+0000", fmt::gmtime(now))}};
    return JsonReply(http::status::ok, reply, head.version());
  }
  for (const auto& [prefix, folder] :
       {std::pair(kBundlesPath, &bundles_), {kPolicyPath, &policy_}}) {
    // The prefixes end in a slash, so "/bundlesx" does not match, and "/bundles/a/b.png" leaves
    // "a/b.png", relative to the folder.
    if (path.starts_with(prefix)) {
      return FileReply(*folder, std::string_view(path).substr(std::strlen(prefix)), head);
    }
  }
  throw ApiError(Status::NotFound, "Not Found");
}

server::Admission Routes::ToApi(const Target& target, const server::Head& head, Request request) {
  const Environment& environment = *target.environment;
  const Endpoint& endpoint = *target.endpoint;
  // Before anything else of the request is read: anyone may send a body.
  std::string player = api_.PlayerOf(environment, endpoint, request);
  const unsigned version = head.version();
  // A POST is answered after this function has returned, so the closure owns the request and the
  // player, while the environment and the endpoint are references to lasting objects. It moves the
  // player out when it runs, so each closure can answer just once.
  auto answer = [this, &environment, &endpoint, request = std::move(request),
                 player = std::move(player), version](std::string body) mutable {
    try {
      request.body = std::move(body);
      const Json data = api_.Serve(environment, endpoint, request, std::move(player));
      return JsonReply(http::status::ok, {{"data", data}}, version);
    } catch (...) {
      return Refusal(endpoint.path, version);
    }
  };
  // A GET has no body to wait for, so it is served here, within Admit.
  if (endpoint.method == Method::Get) return answer("");
  return server::Reading{.mostBodyBytes = endpoint.mostBodyBytes, .answer = answer};
}

}  // namespace lunora::backend
