#include "backend/http_routes.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <set>
#include "backend/api/api.h"
#include "backend/api/api_error.h"

namespace lunora::backend {
namespace {

/// Room for more than ten thousand pieces of furniture, the largest thing a game sends.
constexpr std::size_t kMaxBodyBytes = 4 << 20;
constexpr char kJsonType[] = "application/json";

void Refuse(httplib::Response& response, const ApiError& error) {
  response.status = static_cast<int>(error.status);
  response.set_content(error.Envelope().dump(), kJsonType);
}

/// Counts the bytes itself, as the server's own limit passes over chunked and compressed bodies.
std::string ReadBody(const httplib::Request& request, const httplib::Response& response,
                     const httplib::ContentReader& reader) {
  if (request.is_multipart_form_data()) throw ApiError(Status::BadRequest, "Expected JSON");
  std::string body;
  const bool whole = reader([&body](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= kMaxBodyBytes;
  });
  if (body.size() > kMaxBodyBytes || response.status == static_cast<int>(Status::TooLarge)) {
    throw ApiError(Status::TooLarge, "The request is too large");
  }
  if (!whole) throw ApiError(Status::BadRequest, "The request is incomplete");
  return body;
}

Request ApiRequest(const httplib::Request& http) {
  return {.query = {http.params.begin(), http.params.end()},
          .authorization = http.get_header_value("Authorization"),
          .signature = http.get_header_value("X-Lunora-home-Signature"),
          .body = {},
          .address = http.remote_addr};
}

void Answer(Api& api, const Environment& environment, const Endpoint& endpoint,
            const Request& request, std::string player, httplib::Response& response) {
  const Json reply = {{"data", api.Serve(environment, endpoint, request, std::move(player))}};
  response.set_content(reply.dump(), kJsonType);
}

void AddErrorHandlers(httplib::Server& server) {
  server.set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr thrown) {
        try {
          std::rethrow_exception(thrown);
        } catch (const ApiError& error) {
          Refuse(response, error);
        } catch (const std::exception& error) {
          // Not fmt::print, which throws when the log lies on the disk that has just filled up.
          std::fputs(fmt::format("back-end: {} failed: {}\n", request.path, error.what()).c_str(),
                     stderr);
          Refuse(response, ApiError(Status::InternalError, "Something went wrong"));
        }
      });
  // What the server refuses by itself (an unknown path, a broken request line) has no body yet.
  // The server would cut an envelope into the ranges that a request asks for, so those get none.
  const httplib::Server::Handler addEnvelope = [](const httplib::Request& request,
                                                  httplib::Response& response) {
    if (!response.body.empty() || !request.ranges.empty()) return;
    const auto status = static_cast<Status>(response.status);
    Refuse(response, ApiError(status, StatusName(status)));
  };
  server.set_error_handler(addEnvelope);
}

/// Before it finds that nothing wants a body, the server would take in any amount of a chunked or
/// compressed one.
bool HasUnboundedBody(const httplib::Request& request, const std::set<std::string>& postPaths) {
  const bool bounded =
      request.method == "GET" || request.method == "HEAD" ||
      (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
       !request.has_header("Content-Encoding"));
  return !bounded && !(request.method == "POST" && postPaths.contains(request.path));
}

void RefuseBeforeRouting(httplib::Server& server, std::set<std::string> postPaths) {
  server.set_pre_routing_handler([postPaths = std::move(postPaths)](const httplib::Request& request,
                                                                    httplib::Response& response) {
    using enum httplib::Server::HandlerResponse;
    if (HasUnboundedBody(request, postPaths)) {
      response.status = static_cast<int>(Status::NotFound);
      return Handled;
    }
    // The server builds a reply of several ranges whole in memory, a copy of the file for each, so
    // a short request could ask for gigabytes. No game asks for more than one.
    if (request.ranges.size() > 1) {
      response.status = static_cast<int>(Status::RangeNotSatisfiable);
      return Handled;
    }
    return Unhandled;
  });
}

}  // namespace

void AddApiRoutes(httplib::Server& server, Api& api) {
  server.set_payload_max_length(kMaxBodyBytes);
  AddErrorHandlers(server);
  std::set<std::string> postPaths;
  for (const Environment& environment : kEnvironments) {
    for (const Endpoint& endpoint : Endpoints()) {
      const std::string path = fmt::format("{}{}", environment.basePath, endpoint.path);
      if (endpoint.method == Method::Get) {
        server.Get(path, [&](const httplib::Request& http, httplib::Response& response) {
          const Request request = ApiRequest(http);
          Answer(api, environment, endpoint, request, api.PlayerOf(environment, endpoint, request),
                 response);
        });
      } else {
        postPaths.insert(path);
        server.Post(path, [&](const httplib::Request& http, httplib::Response& response,
                              const httplib::ContentReader& reader) {
          Request request = ApiRequest(http);
          std::string player = api.PlayerOf(environment, endpoint, request);
          request.body = ReadBody(http, response, reader);
          Answer(api, environment, endpoint, request, std::move(player), response);
        });
      }
    }
  }
  RefuseBeforeRouting(server, std::move(postPaths));
}

void AddWebRoutes(httplib::Server& server, const std::filesystem::path& resources, Clock clock) {
  server.set_mount_point(kBundlesPath, resources / "bundles");
  server.set_mount_point(kPolicyPath, resources / "backend/policy");
  server.Get(kTimePath, [clock](const httplib::Request&, httplib::Response& response) {
    const std::time_t now = clock();
    const Json reply = {{"datetime", fmt::format("{:%FT%T%z}", fmt::localtime(now))},
                        {"utc_datetime", fmt::format("{:%FT%T}+0000", fmt::gmtime(now))}};
    response.set_content(reply.dump(), kJsonType);
  });
}

}  // namespace lunora::backend
