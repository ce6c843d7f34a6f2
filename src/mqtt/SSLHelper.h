#pragma once

#include "mqtt/SSLSocketFactory.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

// Builds the TLS set-up of a connect from a profile's TLS settings, one form per kind of material,
// and reads the certificate, key and store files. Every failure is an SSLHelperError naming the file.
class SSLHelper {
public:
    struct X509Free {
        void operator()(X509* x) const { X509_free(x); }
    };
    struct KeyFree {
        void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    };
    using Certificate = std::unique_ptr<X509, X509Free>;
    using PrivateKey = std::unique_ptr<EVP_PKEY, KeyFree>;

    // The content of a PKCS#12 store: a key entry (key and certificate) and further certificates.
    struct KeyStore {
        PrivateKey key;
        Certificate certificate;
        QList<std::shared_ptr<X509>> others;
    };

    SSLHelper() = delete;

    // Kind 0: the platform's trust anchors, no client certificate.
    static std::unique_ptr<SSLSocketFactory> createSSLSocketFactory(const QString& protocol);
    // Kind 1: one CA certificate file (PEM or DER).
    static std::unique_ptr<SSLSocketFactory> createSSLSocketFactory(const QString& caCertificateFile,
                                                                    const QString& protocol);
    // Kind 2: a trust store.
    static std::unique_ptr<SSLSocketFactory>
    createSSLSocketFactory(const QString& trustStore, const QString& trustStorePassword, const QString& protocol);
    // Kind 3: CA certificate, client certificate and unencrypted PKCS#8 RSA key files (PEM or DER).
    static std::unique_ptr<SSLSocketFactory> createSSLSocketFactory(const QString& caCertificateFile,
                                                                    const QString& clientCertificateFile,
                                                                    const QString& privateKeyFile,
                                                                    const QString& keyPassword, const QString& protocol,
                                                                    bool pemFormatted);
    // Kind 4: a trust store and a key store.
    static std::unique_ptr<SSLSocketFactory>
    createSSLSocketFactory(const QString& trustStore, const QString& trustStorePassword, const QString& keyStore,
                           const QString& keyStorePassword, const QString& keyPassword, const QString& protocol,
                           bool pemFormatted);

    // The client library's TLS version for a protocol name; SSLv1/2/3 and unknown names are refused.
    static int sslVersionFor(const QString& protocol);

    static KeyStore loadKeystore(const QString& file, const QString& password);
    static Certificate loadX509Certificate(const QString& file);
    // PEM text only; none when the file holds no PEM certificate.
    static Certificate loadX509CertificatePem(const QString& file);
    static QByteArray loadPem(const QString& file);
    static QByteArray loadHex(const QString& file);
    static PrivateKey loadPrivateKeyPem(const QString& file, const QString& algorithm);
    static PrivateKey loadPrivateKeyHex(const QString& file, const QString& algorithm);

    static QByteArray toPem(X509* certificate);
    // Encrypted with the password when one is given.
    static QByteArray toPem(EVP_PKEY* key, const QString& password);

private:
    static PrivateKey privateKeyFromPkcs8(const QByteArray& der, const QString& algorithm, const QString& file);
    static QByteArray readFile(const QString& file, const char* what);
};
