#pragma once

#include <stdexcept>
#include <string>

#include "backend/support/files.h"

namespace lunora::backend {

enum class Status {
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  TooLarge = 413,
  UnsupportedMediaType = 415,
  RangeNotSatisfiable = 416,
  TooManyRequests = 429,
  InternalError = 500,
  Unavailable = 503,
  InsufficientStorage = 507,
};

const char* StatusName(Status status);

/// A refusal. Throwing one undoes whatever the request has changed so far.
struct ApiError : std::runtime_error {
  ApiError(Status code, const std::string& message) : std::runtime_error(message), status(code) {}

  /// The body of the error reply.
  Json Envelope() const;

  Status status;
};

}  // namespace lunora::backend
