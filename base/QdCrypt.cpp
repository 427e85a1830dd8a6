/*
 * Derives an RC4 key from the SHA-1 hash of a pass phrase and runs RC4 over buffers through
 * OpenSSL. DeriveKey must succeed before Encrypt or Decrypt can work. It opens a private Provider
 * holding the fetched algorithms, then a Key that points at the provider's cipher, and stores
 * both; Release drops the key before the provider. Every call starts a fresh cipher context, so
 * each buffer is a whole message.
 */
#include "base/QdCrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t KeyBytes = 16;

// flags: key length in bits in the upper half; 0 means the provider's default, 128 bits.
bool IsSupported(std::uint32_t hashAlgId, std::uint32_t cipherAlgId, std::uint32_t flags)
{
    // KeyLength128Bits, 0x00800000, shifts to 0x80 = 128 = KeyBytes * 8 and passes; any bit set in
    // the lower half fails.
    const std::uint32_t keyBits = flags >> 16;
    return hashAlgId == CALG_SHA1 && cipherAlgId == CALG_RC4 && (keyBits == 0 || keyBits == KeyBytes * 8) &&
           (flags & 0xFFFF) == 0;
}

} // namespace

// RC4 lives in OpenSSL's legacy provider. It is loaded into a library context of our own, so the
// rest of the process keeps OpenSSL's defaults.
struct TQdCrypt::Provider {
    OSSL_LIB_CTX* context = nullptr;
    OSSL_PROVIDER* legacy = nullptr;
    OSSL_PROVIDER* standard = nullptr;
    EVP_MD* sha1 = nullptr;
    EVP_CIPHER* rc4 = nullptr;

    Provider() = default;
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;
    ~Provider()
    {
        EVP_CIPHER_free(rc4);
        EVP_MD_free(sha1);
        if (standard)
            OSSL_PROVIDER_unload(standard);
        if (legacy)
            OSSL_PROVIDER_unload(legacy);
        OSSL_LIB_CTX_free(context);
    }

    bool Open()
    {
        context = OSSL_LIB_CTX_new();
        if (!context)
            return false;
        // The legacy provider supplies RC4 and the default one supplies SHA-1; if either load
        // fails, the destructor unloads whatever did load.
        legacy = OSSL_PROVIDER_load(context, "legacy");
        standard = OSSL_PROVIDER_load(context, "default");
        if (!legacy || !standard)
            return false;
        sha1 = EVP_MD_fetch(context, "SHA1", nullptr);
        rc4 = EVP_CIPHER_fetch(context, "RC4", nullptr);
        return sha1 && rc4;
    }
};

struct TQdCrypt::Key {
    const EVP_CIPHER* cipher = nullptr;
    std::array<unsigned char, KeyBytes> bytes{};

    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

TQdCrypt::TQdCrypt() = default;

TQdCrypt::~TQdCrypt()
{
    Release();
}

void TQdCrypt::Release() noexcept
{
    // The key goes before the provider, because the key's cipher is owned by the provider.
    hKey.reset();
    hProv.reset();
}

bool TQdCrypt::DeriveKey(const QString& passPhrase, std::uint32_t hashAlgId, std::uint32_t cipherAlgId,
                         std::uint32_t flags) noexcept
{
    try {
        // Characters after the first U+0000 are left out; with none, the whole phrase is used.
        const qsizetype end = passPhrase.indexOf(QChar(u'\0'));
        const QStringView text = QStringView(passPhrase).left(end < 0 ? passPhrase.size() : end);
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
        for (const QChar c : text) {
            // Low byte first: "A" (U+0041) becomes 0x41 0x00.
            bytes.push_back(static_cast<std::uint8_t>(c.unicode() & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
        }
        return DeriveKey(bytes.data(), static_cast<std::uint32_t>(bytes.size()), hashAlgId, cipherAlgId, flags);
    } catch (...) {
        Release();
        return false;
    }
}

bool TQdCrypt::DeriveKey(const std::uint8_t* data, std::uint32_t length, std::uint32_t hashAlgId,
                         std::uint32_t cipherAlgId, std::uint32_t flags) noexcept
{
    // The old key is released first, so a failed derivation never leaves an earlier key in use.
    Release();
    if (!IsSupported(hashAlgId, cipherAlgId, flags) || (!data && length > 0))
        return false;
    try {
        auto provider = std::make_unique<Provider>();
        if (!provider->Open())
            return false;
        std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
        unsigned int hashLength = 0;
        const bool hashed = EVP_Digest(data, length, hash.data(), &hashLength, provider->sha1, nullptr) == 1;
        auto key = std::make_unique<Key>();
        // SHA-1 gives 20 bytes; the first 16 become the key and the last 4 are dropped.
        if (hashed && hashLength >= KeyBytes) {
            key->cipher = provider->rc4;
            std::memcpy(key->bytes.data(), hash.data(), KeyBytes);
        }
        OPENSSL_cleanse(hash.data(), hash.size());
        if (!key->cipher)
            return false;
        // The provider is kept as long as the key, whose cipher pointer belongs to it.
        hProv = std::move(provider);
        hKey = std::move(key);
        return true;
    } catch (...) {
        Release();
        return false;
    }
}

bool TQdCrypt::Encrypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length,
                       std::uint32_t bufferLength) noexcept
{
    // RC4 output is as long as its input, so length bytes of room suffice.
    if (bufferLength < length)
        return false;
    return Crypt(destination, source, length, true);
}

bool TQdCrypt::Decrypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length) noexcept
{
    return Crypt(destination, source, length, false);
}

bool TQdCrypt::Crypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length,
                     bool encrypt) noexcept
{
    // EVP takes int lengths, so longer buffers are refused.
    if (!hKey || length > INT_MAX || ((!destination || !source) && length > 0))
        return false;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context)
        return false;
    // The data is copied first and then ciphered in place, which lets source and destination
    // overlap.
    if (destination != source && length > 0)
        std::memmove(destination, source, length);
    int written = 0;
    int finalWritten = 0;
    const bool done =
        EVP_CipherInit_ex2(context, hKey->cipher, hKey->bytes.data(), nullptr, encrypt ? 1 : 0, nullptr) == 1 &&
        EVP_CipherUpdate(context, destination, &written, destination, static_cast<int>(length)) == 1 &&
        EVP_CipherFinal_ex(context, destination + written, &finalWritten) == 1;
    EVP_CIPHER_CTX_free(context);
    // length changes only on success; for RC4 finalWritten is 0, so length stays the input length.
    if (done)
        length = static_cast<std::uint32_t>(written + finalWritten);
    return done;
}
