#pragma once

#include <boost/beast/http.hpp>

#include <cstdint>

#include "backend/server/descriptors.h"

namespace lunora::backend::server {

/// A file, or a part of one, that a reply streams, whose descriptor is counted with the
/// connections' for as long as the reply holds it open, so that a crowd of slow readers cannot
/// take the descriptors that the databases need.
template <class File = boost::beast::file>
struct CountedFileBody {
  using Body = boost::beast::http::basic_file_body<File>;

  struct value_type {
    typename Body::value_type file;
    DescriptorHold descriptor;
  };

  static std::uint64_t size(const value_type& body) { return body.file.size(); }

  class writer {
   public:
    using const_buffers_type = typename Body::writer::const_buffers_type;

    template <bool isRequest, class Fields>
    writer(boost::beast::http::header<isRequest, Fields>& head, value_type& body)
        : file_(head, body.file) {}

    void init(boost::beast::error_code& error) { file_.init(error); }
    auto get(boost::beast::error_code& error) { return file_.get(error); }

   private:
    typename Body::writer file_;
  };
};

}  // namespace lunora::backend::server
