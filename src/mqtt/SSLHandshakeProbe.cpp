#include "mqtt/SSLHandshakeProbe.h"

#include "mqtt/TcpProbe.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

int passwordCallback(char* buffer, int size, int, void* user) {
    const QByteArray& password = *static_cast<const QByteArray*>(user);
    const int n = qMin(size, int(password.size()));
    memcpy(buffer, password.constData(), size_t(n));
    return n;
}

// Marks that the server asked for a client certificate and there was none to give.
int noClientCertificate(SSL* ssl, X509**, EVP_PKEY**) {
    *static_cast<bool*>(SSL_get_app_data(ssl)) = true;
    return 0;
}

QString lastError() {
    const unsigned long code = ERR_peek_last_error();
    if (code == 0)
        return {};
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return QString::fromLatin1(text);
}

// In TLS 1.3 the server checks the client's certificate only after the handshake has ended on the
// client's side, and refuses it with an alert right after. An MQTT server never speaks first, so an
// alert within a short wait is that refusal.
QString refusalAfterHandshake(SSL* ssl, int fd, int timeoutSeconds) {
    timeval wait{qMin(timeoutSeconds, 2), 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    ERR_clear_error();
    char byte = 0;
    const int read = SSL_read(ssl, &byte, 1);
    if (read > 0 || SSL_get_error(ssl, read) != SSL_ERROR_SSL)
        return {};
    return lastError();
}

} // namespace

QString SSLHandshakeProbe::explain(const QString& host, int port, const SSLSocketFactory& factory, int timeoutSeconds,
                                   const LanguageBundle& labels) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!ctx)
        return {};
    const QByteArray keyPassword = factory.keyPassword().toUtf8();
    SSL_CTX_set_default_passwd_cb(ctx.get(), passwordCallback);
    SSL_CTX_set_default_passwd_cb_userdata(ctx.get(), const_cast<QByteArray*>(&keyPassword));
    if (factory.trustFile().isEmpty())
        SSL_CTX_set_default_verify_paths(ctx.get());
    else
        SSL_CTX_load_verify_locations(ctx.get(), factory.trustFile().toLocal8Bit().constData(), nullptr);
    if (!factory.certificateFile().isEmpty())
        SSL_CTX_use_certificate_chain_file(ctx.get(), factory.certificateFile().toLocal8Bit().constData());
    if (!factory.keyFile().isEmpty())
        SSL_CTX_use_PrivateKey_file(ctx.get(), factory.keyFile().toLocal8Bit().constData(), SSL_FILETYPE_PEM);
    ERR_clear_error();
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);

    const int fd = TcpProbe::connect(host, port, timeoutSeconds).fd;
    if (fd < 0)
        return {};
    SSL_CTX_set_client_cert_cb(ctx.get(), noClientCertificate);
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(ctx.get()), SSL_free);
    bool certificateWanted = false;
    SSL_set_app_data(ssl.get(), &certificateWanted);
    const QByteArray name = host.toUtf8();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl.get());
    if (X509_VERIFY_PARAM_set1_ip_asc(param, name.constData()) != 1) {
        X509_VERIFY_PARAM_set1_host(param, name.constData(), 0);
        SSL_set_tlsext_host_name(ssl.get(), name.constData());
    }
    SSL_set_fd(ssl.get(), fd);
    QString reason;
    const bool connected = SSL_connect(ssl.get()) == 1;
    if (const long verify = SSL_get_verify_result(ssl.get()); !connected && verify != X509_V_OK) {
        reason = QString::fromLatin1(X509_verify_cert_error_string(verify));
    } else {
        if (!connected)
            reason = lastError();
        else if (certificateWanted || !factory.certificateFile().isEmpty())
            reason = refusalAfterHandshake(ssl.get(), fd, timeoutSeconds);
        // The server asked for a certificate there was none of, then refused: say so, since up to TLS 1.2
        // its alert is a general one.
        if (!reason.isEmpty() && certificateWanted)
            reason = labels.format(QStringLiteral("popup.clientcertificaterequired"), {reason});
    }
    if (connected && reason.isEmpty())
        SSL_shutdown(ssl.get());
    ERR_clear_error();
    ::close(fd);
    return reason;
}
