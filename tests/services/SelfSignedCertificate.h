// A certificate for 127.0.0.1 signed by its own key, written as PEM files, for
// an https loopback server that the system's certificates do not vouch for.
#pragma once
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>

// Holds the paths of the two files; Write fills them in before it makes anything, so they are set
// even when it returns false.
struct SelfSignedCertificate {
    std::filesystem::path certificateFile, keyFile;

    // False when OpenSSL could not make or write them.
    bool Write(const std::filesystem::path& dir) {
        certificateFile = dir / "server.crt";
        keyFile = dir / "server.key";
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        bool ok = key && cert;
        if (ok) {
            // The field counts from zero, so 2 means X.509 version 3, the version that allows
            // extensions.
            X509_set_version(cert, 2);
            ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
            // Valid from an hour ago, so a small clock difference does no harm, until a day from
            // now.
            X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
            X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
            X509_set_pubkey(cert, key);
            // This name belongs to the certificate and is not freed here.
            X509_NAME* name = X509_get_subject_name(cert);
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
            // Issuer and subject are the same name, as a self-signed certificate requires.
            X509_set_issuer_name(cert, name);
            // Signing comes last because the signature covers the extensions; X509_sign returns
            // the signature's length, or 0 on failure.
            ok = AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1") &&
                 AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
                 X509_sign(cert, key, EVP_sha256()) > 0;
        }
        if (ok) ok = WritePem(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, cert) == 1; });
        if (ok)
            ok = WritePem(keyFile, [&](BIO* out) {
                // No cipher is given, so the key is written unencrypted and loads without a
                // passphrase.
                return PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
            });
        // Both free functions accept null, so this one exit serves every failure above.
        X509_free(cert);
        EVP_PKEY_free(key);
        return ok;
    }

private:
    static bool AddExtension(X509* cert, int nid, const char* value) {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        bool ok = ext && X509_add_ext(cert, ext, -1) == 1;
        // X509_add_ext stores a copy, so this one is freed either way.
        X509_EXTENSION_free(ext);
        return ok;
    }
    template <class F>
    static bool WritePem(const std::filesystem::path& file, F write) {
        BIO* out = BIO_new_file(file.c_str(), "w");
        bool ok = out && write(out);
        BIO_free(out);
        return ok;
    }
};
