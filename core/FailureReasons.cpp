#include "core/FailureReasons.h"

#include "core/CertificateDetails.h"
#include "pipeline/CertificateSummary.h"
#include "pipeline/HostNames.h"
#include "pipeline/PemText.h"
#include "pipeline/ShownTime.h"
#include "pipeline/ToolProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace {

// What the tool's output and ending show. OpenSSL's error codes are the same in every language;
// the texts beside them are not.
struct Evidence {
    QList<int> systemErrors; // errno values
    QList<int> sslReasons;   // reason codes of the TLS library
    QList<int> libraries;    // the library of each other error
    bool nameLookupFailed = false;
    int signal = 0;
    int verification = 0; // why the chain did not verify; 0 when it did
};

// Reasons from SSL_AD_REASON_OFFSET on are the alert the server sent, plus the offset.
constexpr int lastAlertReason = SSL_AD_REASON_OFFSET + 255;

Evidence gather(const ToolResult& result) {
    Evidence evidence;
    evidence.signal = result.signal;
    const QString text = result.error + u'\n' + result.output;
    static const QRegularExpression code(QStringLiteral("error:([0-9A-F]{8}):"));
    for (const QRegularExpressionMatch& match : code.globalMatch(text)) {
        const unsigned long value = match.captured(1).toULong(nullptr, 16);
        if (ERR_SYSTEM_ERROR(value)) {
            evidence.systemErrors << ERR_GET_REASON(value);
            continue;
        }
        const int library = ERR_GET_LIB(value);
        const int reason = ERR_GET_REASON(value);
        if (library == ERR_LIB_SSL)
            evidence.sslReasons << reason;
        evidence.libraries << library;
        // A failed getaddrinfo: the socket library's "system lib", raised before any connect.
        evidence.nameLookupFailed |= library == ERR_LIB_BIO && reason == ERR_R_SYS_LIB;
    }
    static const QRegularExpression verify(
        QStringLiteral("(?:verify error:num=|Verify return code: )(\\d+)"));
    evidence.verification = verify.match(text).captured(1).toInt();
    static const QRegularExpression errnoValue(QStringLiteral("errno=(\\d+)"));
    for (const QRegularExpressionMatch& match : errnoValue.globalMatch(text)) {
        if (const int value = match.captured(1).toInt(); value != 0)
            evidence.systemErrors << value;
    }
    return evidence;
}

enum class Clue { systemError, sslReason, alert, library, nameLookup, signal, verification };
// What failed: the download, the conversion, or only the check of the server's chain.
enum class Step { download, conversion, chain };

// %1: the address (host:port) or the file's name; %2: the host or the file's folder.
struct Reason {
    Step step;
    Clue clue;
    int value;
    const char* text;
};

const Reason reasons[] = {
    {Step::download, Clue::systemError, ECONNREFUSED,
     QT_TRANSLATE_NOOP("FailureReasons",
                       "Bağlantı reddedildi: %1 adresinde dinleyen bir sunucu yok.")},
    {Step::download, Clue::nameLookup, 0,
     QT_TRANSLATE_NOOP("FailureReasons",
                       "Sunucu adı bulunamadı: %2. Adresi doğru yazdığınızdan emin olun.")},
    {Step::download, Clue::systemError, ENETUNREACH,
     QT_TRANSLATE_NOOP(
         "FailureReasons",
         "Ağa ulaşılamıyor: %1 adresine giden bir yol yok. İnternet bağlantınızı denetleyin.")},
    {Step::download, Clue::systemError, EHOSTUNREACH,
     QT_TRANSLATE_NOOP("FailureReasons", "Sunucuya ulaşılamıyor: %2 ağda görünmüyor.")},
    {Step::download, Clue::systemError, ETIMEDOUT,
     QT_TRANSLATE_NOOP("FailureReasons", "Bağlantı kurulamadı: %1 zamanında yanıt vermedi.")},
    {Step::download, Clue::systemError, ECONNRESET,
     QT_TRANSLATE_NOOP("FailureReasons",
                       "Sunucu bağlantıyı kesti: %1 TLS el sıkışmasını yarıda bıraktı.")},
    {Step::download, Clue::sslReason, SSL_R_UNEXPECTED_EOF_WHILE_READING,
     QT_TRANSLATE_NOOP("FailureReasons",
                       "Sunucu bağlantıyı TLS el sıkışması bitmeden kapattı: %1")},
    {Step::download, Clue::alert, 0,
     QT_TRANSLATE_NOOP("FailureReasons", "Sunucu TLS el sıkışmasını reddetti: %1")},
    {Step::conversion, Clue::systemError, ENOENT,
     QT_TRANSLATE_NOOP("FailureReasons", "Klasör bulunamadı: %2")},
    {Step::conversion, Clue::systemError, EACCES,
     QT_TRANSLATE_NOOP("FailureReasons", "Bu klasöre yazma izniniz yok: %2")},
    {Step::conversion, Clue::systemError, EPERM,
     QT_TRANSLATE_NOOP("FailureReasons", "Bu klasöre yazma izniniz yok: %2")},
    {Step::conversion, Clue::systemError, EROFS,
     QT_TRANSLATE_NOOP("FailureReasons", "Klasör salt okunur bir diskte: %2")},
    {Step::conversion, Clue::systemError, ENOSPC,
     QT_TRANSLATE_NOOP("FailureReasons", "Diskte yer kalmadı: %2")},
#ifdef EDQUOT
    {Step::conversion, Clue::systemError, EDQUOT,
     QT_TRANSLATE_NOOP("FailureReasons", "Disk kotanız doldu: %2")},
#endif
    {Step::conversion, Clue::systemError, EISDIR,
     QT_TRANSLATE_NOOP("FailureReasons", "%1 bir klasör; yerine dosya yazılamaz.")},
    {Step::conversion, Clue::systemError, ENOTDIR,
     QT_TRANSLATE_NOOP("FailureReasons", "Yoldaki bir ad klasör değil: %2")},
    {Step::conversion, Clue::systemError, ENAMETOOLONG,
     QT_TRANSLATE_NOOP("FailureReasons", "Dosya adı çok uzun: %1")},
#ifdef SIGXFSZ
    {Step::conversion, Clue::signal, SIGXFSZ,
     QT_TRANSLATE_NOOP(
         "FailureReasons",
         "Dosya boyutu sınırına ulaşıldı; %1 yazılamadı. Diskte ya da kotanızda yer açın.")},
#endif
    {Step::conversion, Clue::library, ERR_LIB_PEM,
     QT_TRANSLATE_NOOP(
         "FailureReasons",
         "OpenSSL sertifikayı okuyamadı: dosyadaki sertifika bloğu bozuk ya da eksik.")},
    {Step::conversion, Clue::library, ERR_LIB_ASN1,
     QT_TRANSLATE_NOOP(
         "FailureReasons",
         "OpenSSL sertifikayı okuyamadı: dosyadaki sertifika bloğu bozuk ya da eksik.")},
    {Step::chain, Clue::verification, X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifikayı verenin sertifikası bulunamadı")},
    {Step::chain, Clue::verification, X509_V_ERR_CERT_NOT_YET_VALID,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifika henüz geçerli değil")},
    {Step::chain, Clue::verification, X509_V_ERR_CERT_HAS_EXPIRED,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifikanın süresi dolmuş")},
    {Step::chain, Clue::verification, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifika kendinden imzalı")},
    {Step::chain, Clue::verification, X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN,
     QT_TRANSLATE_NOOP(
         "FailureReasons",
         "zincirin kökü kendinden imzalı ve bu bilgisayarın güvendiği bir kök değil")},
    {Step::chain, Clue::verification, X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY,
     QT_TRANSLATE_NOOP("FailureReasons",
                       "sertifikayı veren kök bu bilgisayarda yok (bilinmeyen veren)")},
    {Step::chain, Clue::verification, X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE,
     QT_TRANSLATE_NOOP("FailureReasons", "ilk sertifika doğrulanamadı")},
    {Step::chain, Clue::verification, X509_V_ERR_CERT_REVOKED,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifika iptal edilmiş")},
    {Step::chain, Clue::verification, X509_V_ERR_HOSTNAME_MISMATCH,
     QT_TRANSLATE_NOOP("FailureReasons", "sertifika bu sunucu adına verilmemiş")},
};

bool shows(const Evidence& evidence, const Reason& reason) {
    switch (reason.clue) {
    case Clue::systemError:
        return evidence.systemErrors.contains(reason.value);
    case Clue::sslReason:
        return evidence.sslReasons.contains(reason.value);
    case Clue::alert:
        return std::any_of(evidence.sslReasons.cbegin(), evidence.sslReasons.cend(),
                           [](int r) { return r >= SSL_AD_REASON_OFFSET && r <= lastAlertReason; });
    case Clue::library:
        return evidence.libraries.contains(reason.value);
    case Clue::nameLookup:
        return evidence.nameLookupFailed;
    case Clue::signal:
        return evidence.signal == reason.value;
    case Clue::verification:
        return evidence.verification == reason.value;
    }
    return false;
}

// QString::arg would number whatever placeholders a text has from 1; these are fixed.
QString filledIn(const char* text, const QString& first, const QString& second) {
    const QString pattern = QCoreApplication::translate("FailureReasons", text);
    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == u'1' || pattern[i + 1] == u'2')) {
            filled += pattern[++i] == u'1' ? first : second;
            continue;
        }
        filled += pattern[i];
    }
    return filled;
}

QString lookUp(Step step, const Evidence& evidence, const QString& first, const QString& second) {
    for (const Reason& reason : reasons) {
        if (reason.step == step && shows(evidence, reason))
            return filledIn(reason.text, first, second);
    }
    return QString();
}

// The tool could not be started at all.
QString launchProblem(const ToolResult& result, const QString& toolPath) {
    if (!result.launchFailed)
        return QString();
    if (!result.refusedVersion.isEmpty())
        return QCoreApplication::translate(
                   "FailureReasons",
                   "OpenSSL aracı kullanılamıyor: %1 «%2» diyor; OpenSSL %3 ya da daha "
                   "yenisi gerekli. openssl paketini güncelleyin.")
            .arg(toolPath, result.refusedVersion, oldestOpenSsl.toString());
    const QFileInfo tool(toolPath);
    if (!tool.exists())
        return QCoreApplication::translate("FailureReasons",
                                           "OpenSSL aracı bulunamadı: %1. openssl paketini kurun.")
            .arg(toolPath);
    if (!tool.isFile() || !tool.isExecutable())
        return QCoreApplication::translate(
                   "FailureReasons",
                   "OpenSSL aracı çalıştırılamıyor: %1 çalıştırılabilir bir dosya değil.")
            .arg(toolPath);
    return QCoreApplication::translate("FailureReasons", "OpenSSL aracı başlatılamadı: %1")
        .arg(toolPath);
}

QString firstOf(std::initializer_list<QString> candidates) {
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return QString();
}

QString seconds(std::chrono::milliseconds value) {
    return QString::number(std::chrono::duration<double>(value).count(), 'g', 3);
}

// An IPv6 address typed without brackets, as it should have been typed ("::1:8443" gives
// "[::1]:8443"); empty for anything else.
QString bracketedIpv6(const QString& text) {
    const auto isIpv6 = [](const QString& host) {
        return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
    };
    if (text.contains(u'[') || text.count(u':') < 2)
        return QString();
    if (isIpv6(text))
        return u'[' + text + u']';
    const qsizetype colon = text.lastIndexOf(u':');
    const QString port = text.sliced(colon + 1);
    bool numeric = false;
    port.toUShort(&numeric);
    return numeric && isIpv6(text.first(colon))
               ? u'[' + text.first(colon) + QStringLiteral("]:") + port
               : QString();
}

bool isPlainText(const Evidence& evidence) {
    // What the TLS library says when plain text comes where a handshake should.
    return evidence.sslReasons.contains(SSL_R_WRONG_VERSION_NUMBER) ||
           evidence.sslReasons.contains(SSL_R_PACKET_LENGTH_TOO_LONG);
}

// How the tool says a service did not take up STARTTLS.
enum class Refusal { none, notOffered, ldap, database };

Refusal startTlsRefusal(const ToolResult& result, const Evidence& evidence,
                        const DownloadTarget& target) {
    if (target.startTls.isEmpty())
        return Refusal::none;
    const QString said = result.error + u'\n' + result.output;
    if (said.contains(QLatin1String("LDAP Result Code")))
        return Refusal::ldap;
    if (said.contains(QLatin1String("does not support SSL")))
        return Refusal::database;
    // Said by the tool when the service's first answer was not what it expected: no STARTTLS
    // offered, or no database at all.
    for (const char* text :
         {"Didn't find STARTTLS", "STARTTLS not supported", "does not support STARTTLS",
          "MySQL packet", "MySQL protocol", "MySQL server handshake"}) {
        if (said.contains(QLatin1String(text)))
            return Refusal::notOffered;
    }
    return isPlainText(evidence) ? Refusal::notOffered : Refusal::none;
}

// The address that fetches the chain of `service`, at the target's host and port.
QString addressFor(const KnownService& service, const DownloadTarget& target) {
    return service.scheme + QStringLiteral("://") + connectAddress(target.host, target.port);
}

// "an SMTP server («220 mail ESMTP Postfix»)"
QString serviceShown(const KnownService& service) {
    return QCoreApplication::translate("FailureReasons", "bir %1 sunucusu").arg(service.name) +
           (service.firstLine.isEmpty()
                ? QString()
                : QCoreApplication::translate("FailureReasons", " («%1»)").arg(service.firstLine));
}

// The address speaks another protocol than the one asked for.
QString otherService(const DownloadTarget& target, const std::optional<KnownService>& service) {
    if (target.startTls.isEmpty() || !service || service->name.isEmpty() ||
        service->scheme == target.startTls)
        return QString();
    const QString address = connectAddress(target.host, target.port);
    QString text = QCoreApplication::translate("FailureReasons", "%1 adresinde %2 var, %3 değil.")
                       .arg(address, serviceShown(*service), target.scheme.toUpper());
    if (!service->scheme.isEmpty())
        text += QCoreApplication::translate("FailureReasons",
                                            " Sertifikasını almak için şu adresi deneyin: ") +
                addressFor(*service, target);
    return text;
}

QString refusedStartTls(const ToolResult& result, const Evidence& evidence,
                        const DownloadTarget& target) {
    const QString address = connectAddress(target.host, target.port);
    switch (startTlsRefusal(result, evidence, target)) {
    case Refusal::none:
        return QString();
    case Refusal::ldap: {
        static const QRegularExpression code(QStringLiteral("LDAP Result Code: (\\d+)"));
        return QCoreApplication::translate(
                   "FailureReasons", "LDAP sunucusu %1 StartTLS isteğini reddetti (sonuç kodu %2): "
                                     "sunucuda TLS açık değil.")
            .arg(address, code.match(result.error + u'\n' + result.output).captured(1));
    }
    case Refusal::database:
        return QCoreApplication::translate("FailureReasons",
                                           "%1 adresindeki veritabanı sunucusunda TLS açık değil.")
            .arg(address);
    case Refusal::notOffered:
        break;
    }
    return QCoreApplication::translate("FailureReasons",
                                       "%1 STARTTLS sunmuyor: sunucu TLS'e geçmeyi önermedi.")
        .arg(address);
}

// Plain text came where TLS was expected: what speaks there, and the address that would work.
QString plainTextService(const DownloadTarget& target, const std::optional<KnownService>& service) {
    const QString address = connectAddress(target.host, target.port);
    if (service && !service->scheme.isEmpty())
        return QCoreApplication::translate(
                   "FailureReasons",
                   "%1 TLS ile başlamıyor: bu bağlantı noktasında %2 var. STARTTLS "
                   "ile almak için şu adresi deneyin: %3")
            .arg(address, serviceShown(*service), addressFor(*service, target));
    if (service && service->name == QLatin1String("HTTP"))
        return QCoreApplication::translate(
                   "FailureReasons",
                   "%1 TLS konuşmuyor: bu bağlantı noktasında düz HTTP konuşan bir "
                   "sunucu var; sertifikası yok.")
            .arg(address);
    // Nothing known by what it said: a service known to upgrade on that port, if any.
    if (const QString upgrading = startTlsAddress(target.host, target.port); !upgrading.isEmpty())
        return QCoreApplication::translate(
                   "FailureReasons",
                   "%1 TLS ile başlamıyor: bu bağlantı noktasındaki hizmet önce düz "
                   "metin konuşuyor. STARTTLS ile almak için şu adresi deneyin: %2")
            .arg(address, upgrading);
    QString text =
        QCoreApplication::translate("FailureReasons",
                                    "%1 TLS konuşmuyor: bu bağlantı noktasında düz metin konuşan "
                                    "başka bir hizmet var.")
            .arg(address);
    if (service && !service->firstLine.isEmpty())
        text += QCoreApplication::translate("FailureReasons", " İlk söylediği: «%1»")
                    .arg(service->firstLine);
    return text;
}

// What is wrong with a PEM block, as the tool's PEM reader or libcrypto found it.
QString blockProblem(BlockFault fault) {
    switch (fault) {
    case BlockFault::endLine:
        return QCoreApplication::translate(
            "FailureReasons", "END CERTIFICATE satırı kendi satırında değil ya da başka bir adla "
                              "bitiyor");
    case BlockFault::base64:
        return QCoreApplication::translate(
            "FailureReasons", "BEGIN ile END satırları arasındaki metin geçerli Base64 değil");
    case BlockFault::headers:
        return QCoreApplication::translate(
            "FailureReasons", "Base64'ten önce başlık satırları var (şifreleme gibi), bir "
                              "sertifika bloğunda olmaz");
    case BlockFault::empty:
        return QCoreApplication::translate("FailureReasons",
                                           "BEGIN ile END satırları arasında hiçbir şey yok");
    case BlockFault::none:
    case BlockFault::notDecodable:
        break;
    }
    return QCoreApplication::translate("FailureReasons",
                                       "baytlar bir sertifika olarak çözülemiyor");
}

} // namespace

namespace FailureReasons {

QString address(const DownloadTarget& target) {
    switch (target.problem) {
    case DownloadTarget::Problem::empty:
        return QCoreApplication::translate(
            "FailureReasons", "Adres boş: bir web sitesi adresi ya da sunucu adı yazın.");
    case DownloadTarget::Problem::badPort:
        return QCoreApplication::translate(
                   "FailureReasons", "Bağlantı noktası 1 ile 65535 arasında olmalı: %1 geçersiz.")
            .arg(target.portText);
    case DownloadTarget::Problem::noHost:
        return QCoreApplication::translate("FailureReasons", "Adreste sunucu adı yok: '%1'")
            .arg(target.trimmedText);
    case DownloadTarget::Problem::unknownScheme:
        return QCoreApplication::translate(
                   "FailureReasons", "%1:// adreslerinden sertifika alınamaz. Desteklenenler: %2")
            .arg(target.scheme, supportedSchemes().join(QStringLiteral(", ")));
    case DownloadTarget::Problem::notAnAddress:
    case DownloadTarget::Problem::none:
        break;
    }
    if (const QString bracketed = bracketedIpv6(target.trimmedText); !bracketed.isEmpty())
        return QCoreApplication::translate("FailureReasons",
                                           "IPv6 adresini köşeli ayraç içinde yazın: %1")
            .arg(bracketed);
    return QCoreApplication::translate("FailureReasons", "Bu bir sunucu adresi değil: '%1'")
        .arg(target.trimmedText);
}

bool needsGreeting(const ToolResult& result, const DownloadTarget& target) {
    // A service that waits for words of another protocol may wait until the watchdog.
    const Evidence evidence = gather(result);
    return startTlsRefusal(result, evidence, target) == Refusal::notOffered ||
           (!target.startTls.isEmpty() && result.endedByWatchdog) ||
           (target.startTls.isEmpty() && isPlainText(evidence));
}

QString download(const ToolResult& result, const QString& toolPath, const DownloadTarget& target,
                 std::chrono::milliseconds timeout, const std::optional<KnownService>& service) {
    const QString address = connectAddress(target.host, target.port);
    const Evidence evidence = gather(result);
    return firstOf(
        {launchProblem(result, toolPath), otherService(target, service),
         result.endedByWatchdog ? QCoreApplication::translate(
                                      "FailureReasons", "Sunucu %1 saniye içinde yanıt vermedi: %2")
                                      .arg(seconds(timeout), address)
                                : QString(),
         refusedStartTls(result, evidence, target),
         target.startTls.isEmpty() && isPlainText(evidence) ? plainTextService(target, service)
                                                            : QString(),
         lookUp(Step::download, evidence, address, target.host),
         QCoreApplication::translate("FailureReasons", "Sunucudan sertifika alınamadı: %1")
             .arg(address)});
}

QString tunnel(QAbstractSocket::SocketError error, const Proxy& proxy, const DownloadTarget& target,
               std::chrono::milliseconds timeout) {
    const QString address = connectAddress(target.host, target.port);
    const QString shown = proxy.shown();
    switch (error) {
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        if (proxy.user.isEmpty())
            return QCoreApplication::translate(
                       "FailureReasons",
                       "Proxy sunucusu %1 kullanıcı adı ve parola istiyor; bunları %2 "
                       "içinde http://kullanıcı:parola@sunucu:port biçiminde verin.")
                .arg(shown, proxy.variable);
        return QCoreApplication::translate(
                   "FailureReasons",
                   "Proxy sunucusu %1, %2 kullanıcı adını ve parolasını kabul etmedi. "
                   "%3 içindeki kullanıcı adını ve parolayı denetleyin.")
            .arg(shown, proxy.user, proxy.variable);
    case QAbstractSocket::SocketAccessError:
        return QCoreApplication::translate(
                   "FailureReasons",
                   "Proxy sunucusu %1 bağlantısını reddetti: %2 bu adrese izin vermiyor.")
            .arg(address, shown);
    case QAbstractSocket::HostNotFoundError:
        return QCoreApplication::translate(
                   "FailureReasons",
                   "Sunucu adı bulunamadı: %1 (%2 üzerinden). Adresi doğru yazdığınızdan "
                   "emin olun.")
            .arg(target.host, shown);
    case QAbstractSocket::ConnectionRefusedError:
        return QCoreApplication::translate(
                   "FailureReasons",
                   "Bağlantı reddedildi: %1 adresinde dinleyen bir sunucu yok (%2 "
                   "üzerinden).")
            .arg(address, shown);
    case QAbstractSocket::SocketTimeoutError:
        return QCoreApplication::translate(
                   "FailureReasons", "%1 üzerinden %2 adresine %3 saniye içinde bağlanılamadı.")
            .arg(shown, address, seconds(timeout));
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::NetworkError:
        return QCoreApplication::translate(
                   "FailureReasons", "Proxy sunucusuna ulaşılamadı: %1 (%2 ortam değişkeninden).")
            .arg(shown, proxy.variable);
    default:
        break;
    }
    return QCoreApplication::translate(
               "FailureReasons", "Proxy sunucusu %1, %2 için tünel açmadı: yanıtı anlaşılamadı.")
        .arg(shown, address);
}

QString conversion(const ToolResult& result, const QString& toolPath, const QString& destination,
                   int fileError, std::chrono::milliseconds timeout) {
    const QFileInfo file(destination);
    const QString folder = file.absolutePath();
    const QStorageInfo disk(folder);
    // Our own attempt to make the file comes first: its error is in no one's words.
    Evidence ours;
    ours.systemErrors << fileError;
    Evidence tools = gather(result);
    // Some folders (/proc) say a name is missing when they take no new files at all.
    if (QFileInfo(folder).isDir()) {
        for (Evidence* evidence : {&ours, &tools})
            std::replace(evidence->systemErrors.begin(), evidence->systemErrors.end(), ENOENT,
                         EACCES);
    }
    return firstOf(
        {launchProblem(result, toolPath),
         result.endedByWatchdog
             ? QCoreApplication::translate("FailureReasons",
                                           "Dönüştürme %1 saniye içinde bitmedi; %2 yazılmadı.")
                   .arg(seconds(timeout), file.fileName())
             : QString(),
         lookUp(Step::conversion, ours, file.fileName(), folder),
         lookUp(Step::conversion, tools, file.fileName(), folder),
         // The tool may exit quietly, with an empty file, when the disk is full.
         disk.isValid() && disk.bytesAvailable() == 0
             ? QCoreApplication::translate("FailureReasons", "Diskte yer kalmadı: %1").arg(folder)
             : QString(),
         QCoreApplication::translate("FailureReasons", "DER dosyası yazılamadı: %1")
             .arg(file.fileName())});
}

QString notWritable(const QString& destination, int error) {
    const QString name = QFileInfo(destination).fileName();
    if (error == EROFS)
        return QCoreApplication::translate("FailureReasons",
                                           "%1 salt okunur bir diskte; değiştirilemez.")
            .arg(name);
    return QCoreApplication::translate(
               "FailureReasons",
               "%1 dosyasını değiştirme izniniz yok; dosya olduğu gibi kaldı. Başka "
               "bir ad seçin.")
        .arg(name);
}

QString folderRefused(const QString& destination, int error) {
    const QString folder = QFileInfo(destination).absolutePath();
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("FailureReasons",
                                           "%1 klasörü yok. Var olan bir klasör seçin.")
            .arg(folder);
    case ENOTDIR:
        return QCoreApplication::translate("FailureReasons",
                                           "%1 bir klasör değil. Bir klasör seçin.")
            .arg(folder);
    case EROFS:
        return QCoreApplication::translate("FailureReasons",
                                           "%1 salt okunur bir diskte. Başka bir klasör seçin.")
            .arg(folder);
    default:
        return QCoreApplication::translate(
                   "FailureReasons", "%1 klasörüne yazma izniniz yok. Başka bir klasör seçin.")
            .arg(folder);
    }
}

QString unreadableFile(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return QCoreApplication::translate("FailureReasons", "Dosya bulunamadı: %1").arg(name);
    if (!info.isFile())
        return QCoreApplication::translate(
                   "FailureReasons", "Bu bir dosya değil; bir klasör ya da özel bir aygıt: %1")
            .arg(name);
    if (info.size() > PemText::maximumFileSize)
        return QCoreApplication::translate("FailureReasons", "Dosya çok büyük: %1 (en çok %2 MB)")
            .arg(name)
            .arg(PemText::maximumFileSize >> 20);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("FailureReasons", "Dosyayı okuma izniniz yok: %1")
            .arg(name);
    // A certificate is a few kilobytes; a file far larger is no DER certificate.
    constexpr qint64 largestDerCertificate = 1 << 20;
    if (info.size() <= largestDerCertificate && readCertificate(file.readAll()))
        return QCoreApplication::translate(
                   "FailureReasons", "Bu dosya zaten DER biçiminde görünüyor: %1. Dönüştürmeden "
                                     "kullanabilirsiniz.")
            .arg(name);
    return QCoreApplication::translate("FailureReasons",
                                       "Dosya metin olarak okunamadı, PEM dosyası değil: %1")
        .arg(name);
}

QString noCertificate(const QString& path, const PemText& text) {
    const QString name = QFileInfo(path).fileName();
    if (text.isEmpty())
        return QCoreApplication::translate("FailureReasons", "Dosya boş: %1").arg(name);
    if (text.contains(QLatin1StringView("PRIVATE KEY-----")))
        return QCoreApplication::translate("FailureReasons",
                                           "Dosyada sertifika yok, yalnızca özel anahtar var: %1")
            .arg(name);
    if (text.contains(QLatin1StringView("CERTIFICATE REQUEST-----")))
        return QCoreApplication::translate("FailureReasons",
                                           "Bu bir sertifika isteği (CSR), sertifika değil: %1")
            .arg(name);
    // The tool, too, reads a marker only where its line starts.
    if (text.contains(beginCertificateMarker) && text.contains(endCertificateMarker))
        return QCoreApplication::translate(
                   "FailureReasons",
                   "Sertifika bloğu yok: BEGIN ve END CERTIFICATE işaretlerinin her "
                   "biri kendi satırının başında durmalı, openssl de böyle okur: %1")
            .arg(name);
    if (text.contains(beginCertificateMarker))
        return QCoreApplication::translate(
                   "FailureReasons", "Sertifika bloğu yarım kalmış, END CERTIFICATE satırı yok: %1")
            .arg(name);
    return QCoreApplication::translate("FailureReasons",
                                       "Dosyada PEM biçiminde bir sertifika yok: %1")
        .arg(name);
}

QString damagedCertificate(const QString& path, BlockFault fault) {
    return QCoreApplication::translate(
               "FailureReasons",
               "Sertifika bozuk: %1 dosyasındaki ilk sertifika bloğunda %2; dosya "
               "eksik ya da değiştirilmiş olabilir.")
        .arg(QFileInfo(path).fileName(), blockProblem(fault));
}

QString damagedChainCertificate(int row, BlockFault fault) {
    return QCoreApplication::translate("FailureReasons",
                                       "Sertifika bozuk: zincirdeki %1. sertifika bloğunda %2.")
        .arg(row + 1)
        .arg(blockProblem(fault));
}

QStringList certificateWarnings(const CertificateSummary& certificate, const QDateTime& now,
                                const QString& host) {
    constexpr qint64 soonDays = 30;
    QStringList warnings;
    QStringList undecoded;
    for (const CertificateField field : certificate.undecoded)
        undecoded << fieldLabel(field);
    if (!undecoded.isEmpty())
        warnings << QCoreApplication::translate("FailureReasons",
                                                "Sertifikanın bazı alanları çözülemedi: %1.")
                        .arg(undecoded.join(QStringLiteral(", ")));
    if (certificate.expiry.isValid() && certificate.expiry < now) {
        warnings << QCoreApplication::translate(
                        "FailureReasons", "Sertifikanın süresi dolmuş: %1 tarihinde sona erdi.")
                        .arg(shownTime(certificate.expiry));
    } else if (certificate.effective.isValid() && certificate.effective > now) {
        warnings << QCoreApplication::translate(
                        "FailureReasons", "Sertifika henüz geçerli değil: %1 tarihinde başlıyor.")
                        .arg(shownTime(certificate.effective));
    } else if (const qint64 left = now.secsTo(certificate.expiry);
               certificate.expiry.isValid() && left < soonDays * 86400) {
        warnings << QCoreApplication::translate(
                        "FailureReasons", "Sertifikanın süresi yakında doluyor: %1 tarihinde sona "
                                          "eriyor (%2 gün kaldı).")
                        .arg(shownTime(certificate.expiry))
                        .arg(left / 86400);
    }
    if (!host.isEmpty() && !namesCoverHost(certificate.dnsNames, certificate.ipAddresses, host)) {
        QStringList names = certificate.dnsNames;
        for (const QHostAddress& address : certificate.ipAddresses)
            names << address.toString();
        warnings << (names.isEmpty()
                         ? QCoreApplication::translate(
                               "FailureReasons", "Sertifika %1 için verilmemiş: sertifikada hiçbir "
                                                 "sunucu adı yok.")
                               .arg(host)
                         : QCoreApplication::translate(
                               "FailureReasons",
                               "Sertifika %1 için verilmemiş; verildiği adlar: %2.")
                               .arg(host, shownList(names)));
    }
    return warnings;
}

QString chainWarning(const ToolResult& result) {
    const Evidence evidence = gather(result);
    if (evidence.verification == 0)
        return QString();
    const QString problem =
        firstOf({lookUp(Step::chain, evidence, QString(), QString()),
                 QCoreApplication::translate("FailureReasons", "OpenSSL doğrulama hatası %1")
                     .arg(evidence.verification)});
    return QCoreApplication::translate("FailureReasons",
                                       "Sunucunun sertifika zinciri doğrulanamadı: %1.")
        .arg(problem);
}

QString savedDespite(const QString& chainWarning) {
    return chainWarning + u' ' +
           QCoreApplication::translate("FailureReasons", "Sertifika yine de kaydedildi.");
}

} // namespace FailureReasons
