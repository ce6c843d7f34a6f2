/*
 * Reads certificates, private keys and PKCS #12 stores with OpenSSL and turns them into an
 * SSLSocketFactory whose trust, certificate and key files are written as PEM. The
 * createSSLSocketFactory() overloads map the protocol name first, so a refused one fails before
 * any file is read; those given files then load the material, have the factory write it out and
 * set the resulting paths on it. Loaded objects are held by owning pointers, so an exception
 * halfway releases them. Bad input ends in an SSLHelperError, except in loadX509CertificatePem(),
 * which returns null and leaves the error to its caller.
 */
#include "mqtt/SSLHelper.h"

#include "mqtt/SSLHelperError.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include <MQTTAsync.h>

namespace {

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Bio = std::unique_ptr<BIO, BioFree>;

// The BIO reads the array in place without copying it, so data must outlive the BIO. Callers
// declare the array before the BIO, which makes it the later of the two to be destroyed.
Bio memoryBio(const QByteArray& data) {
    return Bio(BIO_new_mem_buf(data.constData(), int(data.size())));
}

// BIO_get_mem_data() only lends the BIO's buffer; the bytes are copied here because the buffer
// goes when the BIO is freed.
QByteArray drain(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(length));
}

// The reason OpenSSL gave for the last failure, or the fallback text.
QString opensslReason(const char* fallback) {
    // Takes the oldest entry of this thread's error queue, then drops the rest so that it is not
    // reported for a later failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QString::fromLatin1(fallback);
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return QString::fromLatin1(text);
}

QString fileOrNone(const QString& file) {
    return file.isEmpty() ? QStringLiteral("(none)") : file;
}

} // namespace

// An empty name means TLSv1.2. Names are compared exactly, including case: "TLSv1.2" gives the TLS
// 1.2 constant, while "tlsv1.2" ends in the unknown-protocol error at the bottom.
int SSLHelper::sslVersionFor(const QString& protocol) {
    const QString name = protocol.isEmpty() ? QStringLiteral("TLSv1.2") : protocol;
    if (name == QLatin1String("SSL") || name == QLatin1String("SSL_TLS") || name == QLatin1String("TLSv1.3"))
        return MQTT_SSL_VERSION_DEFAULT; // the highest version both sides offer
    if (name == QLatin1String("TLSv1.2"))
        return MQTT_SSL_VERSION_TLS_1_2;
    if (name == QLatin1String("TLSv1.1"))
        return MQTT_SSL_VERSION_TLS_1_1;
    if (name == QLatin1String("TLSv1"))
        return MQTT_SSL_VERSION_TLS_1_0;
    if (name == QLatin1String("SSLv1") || name == QLatin1String("SSLv2") || name == QLatin1String("SSLv3"))
        throw SSLHelperError(name + QStringLiteral(" is not offered: it is insecure and no longer supported"));
    throw SSLHelperError(QStringLiteral("Unknown TLS protocol: ") + name);
}

// An empty name is refused like a file that cannot be opened and appears as "(none)" in the
// message; what only names the kind of file there.
QByteArray SSLHelper::readFile(const QString& file, const char* what) {
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly))
        throw SSLHelperError(
            QStringLiteral("Cannot open the %1 file %2").arg(QString::fromLatin1(what), fileOrNone(file)));
    return in.readAll();
}

SSLHelper::Certificate SSLHelper::loadX509Certificate(const QString& file) {
    const QByteArray data = readFile(file, "certificate");
    Bio bio = memoryBio(data);
    // The marker anywhere in the file selects PEM, otherwise the bytes are read as DER. The PEM
    // reader stops at the first certificate it finds, so a bundle of three yields only its first.
    Certificate cert(data.contains("-----BEGIN") ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)
                                                 : d2i_X509_bio(bio.get(), nullptr));
    if (!cert)
        throw SSLHelperError(
            QStringLiteral("%1 holds no X.509 certificate: %2").arg(file, opensslReason("not a certificate")));
    return cert;
}

// Takes PEM only, and returns null both for a file that cannot be opened and for one without a
// certificate.
SSLHelper::Certificate SSLHelper::loadX509CertificatePem(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = in.readAll();
    Bio bio = memoryBio(data);
    Certificate cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    // A failed PEM read leaves an entry in the error queue, which opensslReason() could otherwise
    // report for some later failure.
    ERR_clear_error();
    return cert;
}

// Decodes the first PEM block, whatever its type, to its raw bytes. The block's name is not
// checked: if a certificate stands before the key, the certificate's bytes are returned, and
// privateKeyFromPkcs8() then refuses them.
QByteArray SSLHelper::loadPem(const QString& file) {
    const QByteArray data = readFile(file, "PEM");
    Bio bio = memoryBio(data);
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* content = nullptr;
    long length = 0;
    if (!PEM_read_bio(bio.get(), &name, &header, &content, &length)) {
        ERR_clear_error();
        throw SSLHelperError(file + QStringLiteral(" holds no PEM block"));
    }
    // PEM_read_bio() allocates all three buffers and leaves them to the caller, so the content is
    // copied before they are freed.
    const QByteArray bytes(reinterpret_cast<const char*>(content), int(length));
    OPENSSL_free(name);
    OPENSSL_free(header);
    OPENSSL_free(content);
    return bytes;
}

// Returns the bytes unchanged, with no hex decoding: for privateKeyFromPkcs8() the file has to
// hold binary DER.
QByteArray SSLHelper::loadHex(const QString& file) {
    return readFile(file, "key");
}

SSLHelper::PrivateKey SSLHelper::privateKeyFromPkcs8(const QByteArray& der, const QString& algorithm,
                                                     const QString& file) {
    // The d2i function moves the pointer it is given past what it has read, so it gets a variable
    // of its own.
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    PKCS8_PRIV_KEY_INFO* info = d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, long(der.size()));
    // EVP_PKCS82PKEY() builds a separate key, so info can be freed right after it; freeing null is
    // allowed, so a failed decode needs no branch.
    PrivateKey key(info ? EVP_PKCS82PKEY(info) : nullptr);
    PKCS8_PRIV_KEY_INFO_free(info);
    ERR_clear_error();
    // The key type is compared only when RSA is asked for, in upper or lower case. With another
    // algorithm name any readable key passes, and the name serves only the message.
    const bool rsaWanted = algorithm.compare(QLatin1String("RSA"), Qt::CaseInsensitive) == 0;
    if (!key || (rsaWanted && EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA))
        throw SSLHelperError(file + QStringLiteral(" holds no unencrypted PKCS #8 ") + algorithm +
                             QStringLiteral(" private key"));
    return key;
}

SSLHelper::PrivateKey SSLHelper::loadPrivateKeyPem(const QString& file, const QString& algorithm) {
    return privateKeyFromPkcs8(loadPem(file), algorithm, file);
}

SSLHelper::PrivateKey SSLHelper::loadPrivateKeyHex(const QString& file, const QString& algorithm) {
    return privateKeyFromPkcs8(loadHex(file), algorithm, file);
}

SSLHelper::KeyStore SSLHelper::loadKeystore(const QString& file, const QString& password) {
    const QByteArray data = readFile(file, "key store");
    Bio bio = memoryBio(data);
    PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
    if (!p12)
        throw SSLHelperError(file + QStringLiteral(" is not a PKCS #12 key store"));
    const QByteArray pass = password.toUtf8();
    // The MAC is checked before parsing so that a password that does not fit gets its own message
    // instead of the general one below.
    if (!PKCS12_verify_mac(p12, pass.constData(), int(pass.size()))) {
        PKCS12_free(p12);
        ERR_clear_error();
        throw SSLHelperError(QStringLiteral("Wrong password for the key store ") + file);
    }
    // PKCS12_parse() passes ownership of all three to the caller. A store need not hold each of
    // them, so key, cert and others can stay null after a successful parse; callers check for what
    // they need.
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* others = nullptr;
    const bool parsed = PKCS12_parse(p12, pass.constData(), &key, &cert, &others) == 1;
    PKCS12_free(p12);
    if (!parsed)
        throw SSLHelperError(QStringLiteral("Cannot read the key store %1: %2").arg(file, opensslReason("unreadable")));
    KeyStore store;
    store.key.reset(key);
    store.certificate.reset(cert);
    // Each certificate gets its own shared_ptr, so only the stack itself is freed afterwards;
    // sk_X509_pop_free() would free the certificates a second time. Both the loop and
    // sk_X509_free() accept a null stack.
    for (int i = 0; others && i < sk_X509_num(others); ++i)
        store.others.append(std::shared_ptr<X509>(sk_X509_value(others, i), X509_free));
    sk_X509_free(others);
    return store;
}

QByteArray SSLHelper::toPem(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), certificate);
    return drain(bio.get());
}

// With an empty password the key is written unencrypted, otherwise as PKCS #8 encrypted with
// AES-256-CBC. Whoever reads the file needs the same password, so it must also be given to
// setKeyFile().
QByteArray SSLHelper::toPem(EVP_PKEY* key, const QString& password) {
    Bio bio(BIO_new(BIO_s_mem()));
    const QByteArray pass = password.toUtf8();
    if (pass.isEmpty())
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PKCS8PrivateKey(bio.get(), key, EVP_aes_256_cbc(), pass.constData(), int(pass.size()), nullptr,
                                      nullptr);
    return drain(bio.get());
}

std::unique_ptr<SSLSocketFactory> SSLHelper::createSSLSocketFactory(const QString& protocol) {
    return std::make_unique<SSLSocketFactory>(sslVersionFor(protocol));
}

std::unique_ptr<SSLSocketFactory> SSLHelper::createSSLSocketFactory(const QString& caCertificateFile,
                                                                    const QString& protocol) {
    auto factory = std::make_unique<SSLSocketFactory>(sslVersionFor(protocol));
    const Certificate ca = loadX509Certificate(caCertificateFile);
    // The certificate is written out again as PEM, so a DER source works as well.
    factory->setTrustFile(factory->writePrivateFile(QStringLiteral("ca.pem"), toPem(ca.get())));
    return factory;
}

std::unique_ptr<SSLSocketFactory> SSLHelper::createSSLSocketFactory(const QString& trustStore,
                                                                    const QString& trustStorePassword,
                                                                    const QString& protocol) {
    auto factory = std::make_unique<SSLSocketFactory>(sslVersionFor(protocol));
    const KeyStore store = loadKeystore(trustStore, trustStorePassword);
    // The store's own certificate and all the others become trusted: one with a key entry plus two
    // further certificates gives a file of three PEM blocks.
    QByteArray pem;
    if (store.certificate)
        pem += toPem(store.certificate.get());
    for (const auto& cert : store.others)
        pem += toPem(cert.get());
    if (pem.isEmpty())
        throw SSLHelperError(QStringLiteral("The trust store %1 holds no certificate").arg(trustStore));
    factory->setTrustFile(factory->writePrivateFile(QStringLiteral("trust.pem"), pem));
    return factory;
}

std::unique_ptr<SSLSocketFactory> SSLHelper::createSSLSocketFactory(const QString& caCertificateFile,
                                                                    const QString& clientCertificateFile,
                                                                    const QString& privateKeyFile,
                                                                    const QString& keyPassword, const QString& protocol,
                                                                    bool pemFormatted) {
    auto factory = std::make_unique<SSLSocketFactory>(sslVersionFor(protocol));
    // Only the PEM loader can return null; the other one has thrown by then. The check gives both
    // the same kind of failure, so ca and client below are not null.
    auto readCertificate = [&](const QString& file) {
        Certificate cert = pemFormatted ? loadX509CertificatePem(file) : loadX509Certificate(file);
        if (!cert)
            throw SSLHelperError(fileOrNone(file) + QStringLiteral(" holds no PEM certificate"));
        return cert;
    };
    const Certificate ca = readCertificate(caCertificateFile);
    const Certificate client = readCertificate(clientCertificateFile);
    // RSA is asked for either way, so a key of another type, such as an EC key, is refused here.
    // The flag decides only whether the file is read as a PEM block or as plain DER.
    const PrivateKey key = pemFormatted ? loadPrivateKeyPem(privateKeyFile, QStringLiteral("RSA"))
                                        : loadPrivateKeyHex(privateKeyFile, QStringLiteral("RSA"));
    // Compares the key with the certificate's public key, so a mixed-up pair is reported with both
    // file names before anything is written, and not as a failed handshake later.
    if (X509_check_private_key(client.get(), key.get()) != 1) {
        ERR_clear_error();
        throw SSLHelperError(QStringLiteral("The private key %1 does not belong to the certificate %2")
                                 .arg(privateKeyFile, clientCertificateFile));
    }
    factory->setTrustFile(factory->writePrivateFile(QStringLiteral("ca.pem"), toPem(ca.get())));
    factory->setCertificateFile(factory->writePrivateFile(QStringLiteral("client.pem"), toPem(client.get())));
    // keyPassword does not open the source file, which has to be unencrypted; it encrypts the copy
    // written here and is handed on for reading that copy.
    factory->setKeyFile(factory->writePrivateFile(QStringLiteral("client-key.pem"), toPem(key.get(), keyPassword)),
                        keyPassword);
    return factory;
}

std::unique_ptr<SSLSocketFactory>
SSLHelper::createSSLSocketFactory(const QString& trustStore, const QString& trustStorePassword, const QString& keyStore,
                                  const QString& keyStorePassword, const QString& keyPassword, const QString& protocol,
                                  bool /*pemFormatted: both files are stores*/) {
    // The factory comes back with the protocol and the trust file already set; only the client's
    // side is added below.
    auto factory = createSSLSocketFactory(trustStore, trustStorePassword, protocol);
    const KeyStore store = loadKeystore(keyStore, keyStorePassword);
    if (!store.key || !store.certificate)
        throw SSLHelperError(QStringLiteral("The key store %1 holds no key entry").arg(keyStore));
    // A certificate chain file begins with the client's own certificate, so that one goes first
    // and the store's other certificates follow.
    QByteArray chain = toPem(store.certificate.get());
    for (const auto& cert : store.others)
        chain += toPem(cert.get());
    // The store was opened with keyStorePassword; this one protects only the written key file.
    // With store password "a" and no key password the file is encrypted with "a", with key
    // password "b" it is "b", and with both empty it is written unencrypted.
    const QString password = keyPassword.isEmpty() ? keyStorePassword : keyPassword;
    factory->setCertificateFile(factory->writePrivateFile(QStringLiteral("client.pem"), chain));
    factory->setKeyFile(factory->writePrivateFile(QStringLiteral("client-key.pem"), toPem(store.key.get(), password)),
                        password);
    return factory;
}
