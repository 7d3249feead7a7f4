// Writes the seeds of all targets and the material that they were made with. Nothing of it is kept in the
// repository: keys are new each time.

#include <cstdio>
#include <exception>

#include "Material.h"
#include "StatusAnswer.h"
#include "TestHome.h"
#include "TestPki.h"
#include "TimeStampServer.h"
#include "quillgate/algorithms.h"
#include "quillgate/message_options.h"
#include "samplepki/KeyFile.h"
#include "toolkit/core/Challenge.h"
#include "toolkit/core/CmpPairs.h"
#include "toolkit/core/CmsEnveloped.h"
#include "toolkit/core/CmsFile.h"
#include "toolkit/core/CmsSigned.h"
#include "toolkit/core/CmsSignedEnveloped.h"
#include "toolkit/core/CmsTimeStamp.h"
#include "toolkit/core/ObjectList.h"
#include "toolkit/core/OcspExchange.h"
#include "toolkit/core/Pem.h"
#include "toolkit/core/Pkcs12Export.h"
#include "toolkit/core/TimeStamp.h"

using namespace samplepki;
using qgtk::bytesOf;

namespace {

constexpr const char* content = "content";
constexpr const char* holderName = "cn=홍길동()0010041,ou=RA,ou=personal4IB,o=yessign,c=kr";

template <typename T>
Bytes text(const T& bytes)
{
    return Bytes(qgtk::textOf(bytes));
}

/** Writes the seeds of one target, numbered. */
class SeedFolder
{
public:
    SeedFolder(const std::string& directory, const std::string& target) : m_folder(directory + "/" + target)
    {}

    void add(const Bytes& seed) { writeFile(m_folder + "/" + std::to_string(m_count++), seed); }

private:
    std::string m_folder;
    int m_count = 0;
};

/** The cast of the seeds: authorities, a holder with an RSA key and one with a key of an elliptic curve. */
struct Cast
{
    Cast()
    {
        Request wanted{.subject = nameFromText(holderName), .key = testKey(2)};
        wanted.keyUsage = SigningUse | EnvelopeUse;
        certificate = pki.ca.issue(wanted);
        wanted = {.subject = nameFromText(leafName), .key = KeyPool::key(KeyKind::EcP256)};
        wanted.keyUsage = SigningUse | KeyAgreement;
        curveCertificate = pki.ca.issue(wanted);
        Request server{.subject = nameFromText("cn=TSA,o=Sample,c=KR"), .key = testKey(3)};
        server.extras = {{"extendedKeyUsage", der::sequence({der::oid("timeStamping")}), true}};
        stampCertificate = pki.ca.issue(server);
        context.trust(bytesOf(pki.root.certificate()));
        context.setCaCertificates(bytesOf(pki.ca.certificate()));
        signer =
            qgtk::requestSigner(context.crypto(), bytesOf(certificate), bytesOf(testKey(2).privateKeyInfo()));
        curveSigner = qgtk::requestSigner(context.crypto(), bytesOf(curveCertificate),
                                          bytesOf(KeyPool::key(KeyKind::EcP256).privateKeyInfo()));
    }

    TestPki pki;
    Bytes certificate;
    Bytes curveCertificate;
    Bytes stampCertificate;
    qgtk::Context context{""};
    qgtk::RequestSigner signer;
    qgtk::RequestSigner curveSigner;
};

/** All extensions that fields are read of. */
Bytes fullCertificate(Cast& cast)
{
    Request wanted{.subject = nameFromText(holderName), .key = testKey(2)};
    wanted.policies = {{"1.2.410.200005.1.1.1", "이 인증서는 공인인증서입니다", "http://www.example.org/cps"},
                       {"1.2.410.200005.1.1.5"}};
    wanted.crlPoints = {"ldap://127.0.0.1:6020/ou=dp1,o=yessign,c=kr?certificateRevocationList",
                        "http://127.0.0.1/list"};
    wanted.ocspUrl = "http://127.0.0.1:4612";
    wanted.issuersUrl = "http://127.0.0.1/issuers";
    wanted.rfc822Name = "hong@example.org";
    wanted.identity = Identity{"홍길동", "1234561234567"};
    wanted.extras = {{"extendedKeyUsage", der::sequence({der::oid("clientAuth"), der::oid("1.2.3.4")})},
                     {"policyConstraints", der::sequence({der::context(0, Bytes(1, '\0'), false)})},
                     {"issuerAltName", der::sequence({der::context(6, "http://www.example.org", false),
                                                      der::context(4, encodeName(wanted.subject))})}};
    return cast.pki.ca.issue(wanted);
}

void writeCertificates(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "certificate");
    seeds.add(fullCertificate(cast));
    for (const StringType type : {StringType::Bmp, StringType::EucKrInUtf8, StringType::EucKrInT61})
        seeds.add(cast.pki.ca.issue({.subject = nameFromText(holderName, type), .key = testKey(2)}));
    for (const Bytes& certificate : {cast.pki.root.certificate(), cast.pki.ca.certificate(),
                                     cast.curveCertificate, cast.stampCertificate})
        seeds.add(certificate);
    seeds.add(cast.certificate + cast.curveCertificate);

    SeedFolder lists(directory, "crl");
    lists.add(cast.pki.ca.revocationList());
    lists.add(cast.pki.ca.revocationList({.serials = {"77", "10000001", "10000002"}}));
}

void writeKeys(const std::string& directory, Cast& cast)
{
    SeedFolder encrypted(directory, "encrypted_key");
    SeedFolder plain(directory, "plain_key");
    for (const KeyPair& key : {KeyPool::key(KeyKind::EcP256), testKey(2).withRandom({}), testKey(2)})
        plain.add(key.privateKeyInfo());
    plain.add(testKey(2).publicKeyInfo());
    plain.add(cast.curveCertificate);
    const Bytes key = KeyPool::key(KeyKind::EcP256).privateKeyInfo();
    for (const KeyCipher cipher :
         {KeyCipher::Seed, KeyCipher::Aria256, KeyCipher::Aes256, KeyCipher::TripleDes})
        for (const char* hash : {"SHA1", "SHA256"})
            encrypted.add(encryptKeyFile(key, seedPassword, {cipher, hash, 3}));
    for (const KeyCipher cipher : {KeyCipher::SeedPbkdf1, KeyCipher::SeedFixedVector})
        encrypted.add(encryptKeyFile(key, seedPassword, {cipher, "SHA1", 3}));
}

void writePfxFiles(const std::string& directory, Cast& cast)
{
    constexpr int iterations = 3;
    SeedFolder seeds(directory, "pfx");
    const qgtk::Crypto& crypto = cast.context.crypto();
    const Bytes key = testKey(2).privateKeyInfo();
    const Bytes curveKey = KeyPool::key(KeyKind::EcP256).privateKeyInfo();
    const auto pairs = qgtk::matchPairs(crypto, {bytesOf(cast.certificate), bytesOf(cast.curveCertificate)},
                                        {bytesOf(key), bytesOf(curveKey)});
    for (const qgtk::PfxProfile profile : {qgtk::PfxProfile::Strong, qgtk::PfxProfile::Compatible})
        for (const std::size_t count : {1U, 2U})
            seeds.add(text(qgtk::writePfx(crypto, cast.context.charset(),
                                          {pairs.end() - static_cast<std::ptrdiff_t>(count), pairs.end()},
                                          {bytesOf(cast.pki.ca.certificate())}, seedPassword, profile,
                                          iterations)));
    const std::string at = TestHome::scratch("pfx").string() + "/";
    writeFile(at + "certificate", pem(cast.curveCertificate, "CERTIFICATE"));
    writeFile(at + "key", pem(curveKey, "PRIVATE KEY"));
    const std::vector<std::string> forms[] = {
        {"-nomac"}, {"-keypbe", "NONE", "-certpbe", "NONE"}, {"-legacy", "-keypbe", "PBE-SHA1-RC2-40"}};
    for (const std::vector<std::string>& form : forms) {
        std::vector<std::string> arguments = {"openssl",  "pkcs12",
                                              "-export",  "-noiter",
                                              "-in",      at + "certificate",
                                              "-inkey",   at + "key",
                                              "-passout", std::string("pass:") + seedPassword,
                                              "-out",     at + "pfx"};
        arguments.insert(arguments.end(), form.begin(), form.end());
        if (runProgram(arguments) == 0)
            seeds.add(readFile(at + "pfx"));
    }
}

/** The response of OpenSSL's time stamp server to a request about the content. */
Bytes stampOf(Cast& cast, qgtk::ByteView data)
{
    const TimeStampServer server(TestHome::scratch("tsa").string(), StampTransport::Http,
                                 cast.stampCertificate, testKey(3).privateKeyInfo());
    return server.responseTo(text(qgtk::makeStampRequest(cast.context, data, "SHA256", "")));
}

Bytes signedWith(Cast& cast, const qgtk::RequestSigner& signer, int options)
{
    return text(qgtk::signMessage(cast.context, signer, qgtk::signingForm(cast.context, options, ""),
                                  bytesOf(content)));
}

/** Messages as they are read in memory. */
std::vector<Bytes> messages(Cast& cast)
{
    qgtk::Context& context = cast.context;
    std::vector<Bytes> made;
    for (const int options : {0, int{QG_CMS_DETACHED}, int{QG_CMS_NO_ATTRIBUTES}, int{QG_CMS_AUTHORITIES}})
        made.push_back(signedWith(cast, cast.curveSigner, options));
    made.push_back(signedWith(cast, cast.signer, 0));
    made.push_back(text(
        qgtk::addSigner(context, cast.signer, qgtk::signingForm(context, 0, ""), bytesOf(made.front()))));
    for (const Bytes& recipients : {cast.curveCertificate, cast.certificate + cast.curveCertificate})
        for (const int cipher : {QG_CIPHER_SEED, QG_CIPHER_AES256})
            made.push_back(text(qgtk::envelope(context, bytesOf(recipients), cipher, bytesOf(content))));
    const Bytes messageKey(messageKeyLength, '\0');
    context.cryptoSettings.cipherKey = qgtk::checkedCipherKey(context.crypto(), QG_CIPHER_AES256,
                                                              bytesOf(messageKey), bytesOf(Bytes(16, '\0')));
    made.push_back(text(qgtk::encryptData(context, bytesOf(content))));
    made.push_back(
        text(qgtk::signAndEnvelope(context, cast.curveSigner, qgtk::signingForm(context, 0, ""),
                                   bytesOf(cast.certificate), QG_CIPHER_AES128, bytesOf(content))));
    made.push_back(text(qgtk::makeChallenge(context)));
    return made;
}

/** A signed message with a token over its signature; the token alone is material. */
Bytes stampedMessage(const std::string& directory, Cast& cast)
{
    const Bytes message = signedWith(cast, cast.signer, 0);
    const qgtk::CmsHandle decoded = qgtk::decodeMessage(cast.context.crypto(), bytesOf(message));
    qgtk::verifyMessage(cast.context, decoded.get(), 0, nullptr, [](qgtk::ByteView) {});
    const qgtk::Bytes signature = qgtk::keptSigner(cast.context, 0).signature;
    const qgtk::TimeStamp stamp = qgtk::verifyStampResponse(cast.context, bytesOf(stampOf(cast, signature)));
    writeFile(directory + "/material/token", text(stamp.token));
    return text(qgtk::withTimeStamp(cast.context.crypto(), bytesOf(message), 0, stamp.token));
}

void writeMessages(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "cms");
    SeedFolder files(directory, "cms_file");
    for (const Bytes& message : messages(cast)) {
        seeds.add(message);
        files.add(message);
    }
    seeds.add(stampedMessage(directory, cast));
    const std::string at = TestHome::scratch("files").string() + "/";
    writeFile(at + "content", Bytes(5000, 'c'));
    for (const bool carried : {true, false}) {
        qgtk::signFile(cast.context, cast.curveSigner, qgtk::signingForm(cast.context, 0, ""), at + "content",
                       at + "message", carried);
        files.add(readFile(at + "message"));
    }
    qgtk::envelopeFile(cast.context, bytesOf(cast.curveCertificate), QG_CIPHER_AES128, at + "content",
                       at + "message");
    files.add(readFile(at + "message"));
}

void writeStatuses(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "ocsp");
    const Bytes request = text(qgtk::makeStatusRequest(cast.context, bytesOf(cast.certificate), {}));
    StatusAnswer answer{cast.pki.ca.certificate(), testKey(1)};
    writeFile(directory + "/material/status-request", request);
    writeFile(directory + "/material/status-answer", answerGood(request, answer));
    seeds.add(request);
    seeds.add(text(qgtk::makeStatusRequest(cast.context, bytesOf(cast.certificate), cast.curveSigner)));
    seeds.add(answerGood(request, answer));
    answer.until = answer.from + 1'000'000;
    answer.repeatsNonce = false;
    seeds.add(answerGood(request, answer));
    seeds.add(fromHex("30030a0106")); // OCSPResponse: unauthorized
}

void writeStamps(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "time_stamp");
    const Bytes response = stampOf(cast, bytesOf(content));
    writeFile(directory + "/material/stamp-request", text(cast.context.stampRequest));
    seeds.add(text(cast.context.stampRequest));
    seeds.add(response);
    seeds.add(text(qgtk::verifyStampResponse(cast.context, bytesOf(response)).token));
}

void writeTexts(const std::string& directory, Cast& cast)
{
    SeedFolder lists(directory, "object_list");
    const qgtk::SecretBytes list = qgtk::appendObject(bytesOf(cast.certificate), bytesOf("object"));
    lists.add(text(list));
    lists.add(text(qgtk::appendObject(list, {})));

    SeedFolder pems(directory, "pem");
    pems.add("around\n" + text(qgtk::pemEncode(QG_PEM_CERTIFICATE, bytesOf(cast.curveCertificate))) +
             "around\n");
    pems.add("-----BEGIN PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n\nMAMCAQE=\n-----END PRIVATE KEY-----\n");
    pems.add("TWFu\n TWE=\t");

    SeedFolder inis(directory, "ini");
    inis.add("; head\n[OPEN_TOOLKIT]\nLANGUAGE=ENG\nMAX_ITERATIONS = 12\r\n# note\n[a]b=c\nx=1\nX=2\n");
    inis.add("[VALIDATOIN_OPTION]\nCA_INFO_COUNT=2\n[CA_INFO1]\nCA_DN=cn=x\nDIR_URL=ldap://"
             "127.0.0.1\n[CA_INFO2]\n");

    SeedFolder profiles(directory, "profile");
    profiles.add("# note\n[Message]\nTITLE=no\n[UserInterface]\n TITLE = text \n#TITLE=no\nLONG_KEY=" +
                 Bytes(40, 'v') + "\n[end]\n");

    SeedFolder urls(directory, "url");
    for (const char* url :
         {"ldap://127.0.0.1:389/cn=a b,o=c?certificateRevocationList;binary", "http://host/path?x",
          "http://[::1]:80/", "https://user@host:99999/#f", "ldap://host/cn=%41?a?sub?(cn=*)"})
        urls.add(url);

    SeedFolder texts(directory, "text");
    for (const char* sample :
         {holderName, "2026-01-02 03:04:05", "1 2 410 200005 1 1 4,1.2.3|1.5", "0a0B,0c\t\r\n"})
        texts.add(sample);
    texts.add(convertText(holderName, "UTF-8", "EUC-KR"));
    texts.add(convertText("한글", "UTF-8", "UTF-16BE"));
}

/** An LDAP message (RFC 4511): to the first request of a session. */
Bytes ldapMessage(const Bytes& operation)
{
    return der::sequence({der::integer(1), operation});
}

Bytes ldapReply(const std::string& attribute, const Bytes& value)
{
    const Bytes values = der::element(der::Set, {der::element(der::OctetString, value)});
    const Bytes list = der::sequence({der::sequence({der::element(der::OctetString, attribute), values})});
    const Bytes entry = der::element(0x64, {der::element(der::OctetString, "cn=x"), list});
    const Bytes none = der::element(der::OctetString, "");
    const Bytes done = der::element(0x65, {fromHex("0a0100"), none, none});
    return ldapMessage(entry) + ldapMessage(done);
}

void writeReplies(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "reply");
    const Bytes& certificate = cast.curveCertificate;
    constexpr char finalResponse = 5;
    seeds.add("h" + httpReply(certificate));
    seeds.add("h" + httpReply("", "302 Found", "Location: /other\r\n"));
    seeds.add("h" + httpReply("", "302 Found", "Location: http://127.0.0.1/other\r\n"));
    seeds.add("h" + httpReply(text(
                        qgtk::envelope(cast.context, bytesOf(certificate), QG_CIPHER_SEED, bytesOf("x")))));
    seeds.add("h" + httpReply(signedWith(cast, cast.curveSigner, QG_CMS_AUTHORITIES)));
    seeds.add("l" + ldapReply("certificateRevocationList;binary", cast.pki.ca.revocationList()));
    seeds.add("l" + ldapReply("namingContexts", "c=KR"));
    seeds.add("l" + ldapReply("userCertificate", certificate));
    seeds.add("t" + stampMessage(stampOf(cast, bytesOf(content)), finalResponse));
}

/** What the context sends to have a certificate revoked. */
Bytes revocationRequest(Cast& cast)
{
    Bytes request;
    const RawServer server([&](int client) {
        request = readHttpBody(client);
        answerAndEnd(client, "");
    });
    const Bytes key = KeyPool::key(KeyKind::EcP256).privateKeyInfo();
    const Bytes& certificate = cast.curveCertificate;
    try {
        qgtk::revokePairs(cast.context, {"127.0.0.1", server.port()}, 1,
                          {{qgtk::PairPurpose::Signing, qgtk::Bytes(certificate.begin(), certificate.end()),
                            qgtk::SecretBytes(key.begin(), key.end())}});
    } catch (const qgtk::Failure&) {
        // The server answers nothing.
    }
    return request;
}

void writeCmp(const std::string& directory, Cast& cast)
{
    SeedFolder seeds(directory, "cmp");
    seeds.add(revocationRequest(cast));
    const Bytes name = der::context(4, encodeName(nameFromText(leafName)));
    const Bytes octets = der::element(der::OctetString, Bytes(16, 'n'));
    const Bytes header = der::sequence({der::integer(2), name, name, der::context(4, octets),
                                        der::context(5, octets), der::context(6, octets)});
    const Bytes cipher = der::oid("2.16.840.1.101.3.4.1.42") + der::element(der::OctetString, Bytes(16, 'i'));
    const Bytes value = der::sequence(
        {der::element(0xA1, cipher), der::element(0x82, Bytes(257, '\0')), der::bitString(Bytes(32, 'v'))});
    const Bytes pair = der::sequence({der::context(0, cast.curveCertificate), der::context(0, value)});
    const Bytes status =
        der::sequence({der::integer(0), der::sequence({der::element(der::Utf8String, "no")})});
    seeds.add(value);
    seeds.add(der::sequence(
        {header, der::context(10, der::sequence({status, der::context(2, der::sequence({pair}))})),
         der::context(0, der::bitString(Bytes(20, 'm')))}));
    seeds.add(der::sequence({header, der::context(11, der::sequence({der::sequence({status})}))}));
    seeds.add(der::sequence({header, der::context(23, der::sequence({status}))}));
}

void writeMaterial(const std::string& directory, Cast& cast)
{
    const std::string at = directory + "/material/";
    writeFile(at + "root", cast.pki.root.certificate());
    writeFile(at + "authority", cast.pki.ca.certificate());
    writeFile(at + "holder", cast.certificate);
    writeFile(at + "holder-key", testKey(2).privateKeyInfo());
    writeFile(at + "curve-holder", cast.curveCertificate);
    writeFile(at + "curve-holder-key", KeyPool::key(KeyKind::EcP256).privateKeyInfo());
}

} // namespace

int main()
{
    try {
        const std::string directory = FUZZ_SEEDS;
        std::filesystem::remove_all(directory);
        Cast cast;
        writeMaterial(directory, cast);
        for (const auto& write : {writeCertificates, writeKeys, writePfxFiles, writeMessages, writeStatuses,
                                  writeStamps, writeTexts, writeReplies, writeCmp})
            write(directory, cast);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
