/*
 * Builds an Ed25519 key and a certificate signed with it, then writes both as PEM into one file,
 * certificate first. The fields are filled in before the signature, which covers them.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

namespace lunora {

// The deleter is the type of a captureless lambda, so the pointer holds no function pointer and
// frees its object on any way out.
template <class T, auto Free>
using OwnedBySsl = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

/// Writes a self-signed certificate for `subjectAltName`, followed by its key.
inline void WriteCertificate(const std::filesystem::path& file, const char* subjectAltName) {
  const OwnedBySsl<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const OwnedBySsl<X509, X509_free> certificate(X509_new());
  const OwnedBySsl<X509_EXTENSION, X509_EXTENSION_free> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName));
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  // Valid from an hour ago until an hour from now, so a small clock difference does no harm.
  X509_gmtime_adj(X509_getm_notBefore(made), -3600);
  X509_gmtime_adj(X509_getm_notAfter(made), 3600);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
  // Self-signed: the issuer is the certificate's own subject.
  X509_set_issuer_name(made, X509_get_subject_name(made));
  X509_set_pubkey(made, key.get());
  X509_add_ext(made, names.get(), -1);
  // Ed25519 hashes the message itself, so OpenSSL wants no digest here.
  X509_sign(made, key.get(), nullptr);

  const OwnedBySsl<BIO, BIO_free> out(BIO_new_file(file.c_str(), "w"));
  PEM_write_bio_X509(out.get(), made);
  PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace lunora
