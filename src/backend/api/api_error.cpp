/*
 * Turns a refusal into what the client receives: a reason phrase for the status and a JSON body.
 */
#include "backend/api/api_error.h"

namespace lunora::backend {

const char* StatusName(Status status) {
  switch (status) {
    case Status::BadRequest:
      return "Bad Request";
    case Status::Unauthorized:
      return "Unauthorized";
    case Status::Forbidden:
      return "Forbidden";
    case Status::NotFound:
      return "Not Found";
    case Status::Conflict:
      return "Conflict";
    case Status::TooLarge:
      return "Payload Too Large";
    case Status::UnsupportedMediaType:
      return "Unsupported Media Type";
    case Status::RangeNotSatisfiable:
      return "Range Not Satisfiable";
    case Status::TooManyRequests:
      return "Too Many Requests";
    case Status::InternalError:
      return "Internal Server Error";
    case Status::Unavailable:
      return "Service Unavailable";
    case Status::InsufficientStorage:
      return "Insufficient Storage";
  }
  // Reached only by a value outside the enumerators above.
  return "Refused";
}

// The enum is written as its number and the message as a list of one. NotFound with "No room"
// gives statusCode 404, message ["No room"] and error "Not Found".
Json ApiError::Envelope() const {
  return {
      {"statusCode", status}, {"message", Json::array({what()})}, {"error", StatusName(status)}};
}

}  // namespace lunora::backend
