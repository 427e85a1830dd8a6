#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "base/QdCrypt.h"

namespace {

const QByteArray Plain("The quick brown fox jumps over the lazy dog");

// Computed apart from this code: SHA-1 of "pass" in UTF-16LE, its first 16 bytes
// (3e3e2c4b66db6b3a06fe6c4cbd328537) as the key of `openssl enc -rc4 -nosalt`.
const std::vector<std::uint8_t> Enciphered{
    0xcb, 0x20, 0xef, 0x01, 0x38, 0xef, 0x3b, 0x26, 0x0d, 0x91, 0xb8, 0x02, 0x3e, 0xc0, 0x6d,
    0x88, 0xb1, 0xcd, 0x52, 0x4c, 0x76, 0x48, 0x6a, 0x44, 0x64, 0x8e, 0x47, 0x4e, 0x61, 0xa7,
    0x99, 0x14, 0x63, 0x0c, 0x54, 0x83, 0xe8, 0xe8, 0x74, 0xea, 0xd4, 0xc7, 0x5c};

std::vector<std::uint8_t> Bytes(const QByteArray& text)
{
    return {text.begin(), text.end()};
}

} // namespace

TEST(QdCrypt, DeciphersTheReferenceVectorInPlace)
{
    TQdCrypt crypt;
    ASSERT_TRUE(crypt.DeriveKey(QStringLiteral("pass"), CALG_SHA1, CALG_RC4, KeyLength128Bits));
    std::vector<std::uint8_t> buffer = Enciphered;
    std::uint32_t length = static_cast<std::uint32_t>(buffer.size());
    ASSERT_TRUE(crypt.Decrypt(buffer.data(), buffer.data(), length));
    EXPECT_EQ(length, buffer.size());
    EXPECT_EQ(buffer, Bytes(Plain));

    // Every call starts the key stream afresh; the pass phrase ends at its first U+0000.
    TQdCrypt other;
    ASSERT_TRUE(other.DeriveKey(QStringLiteral("pass") + QChar(u'\0') + QStringLiteral("x"), CALG_SHA1, CALG_RC4, 0));
    std::vector<std::uint8_t> out(Plain.size());
    for (int round = 0; round < 2; ++round) {
        length = static_cast<std::uint32_t>(Plain.size());
        ASSERT_TRUE(other.Encrypt(out.data(), Bytes(Plain).data(), length, length));
        EXPECT_EQ(out, Enciphered);
    }
}

TEST(QdCrypt, RoundTripsBetweenTwoObjectsDerivedFromTheSameBytes)
{
    const QByteArray phrase = QStringLiteral("土質").toUtf8();
    TQdCrypt sender;
    TQdCrypt receiver;
    ASSERT_TRUE(sender.DeriveKey(reinterpret_cast<const std::uint8_t*>(phrase.constData()),
                                 static_cast<std::uint32_t>(phrase.size()), CALG_SHA1, CALG_RC4, KeyLength128Bits));
    ASSERT_TRUE(receiver.DeriveKey(reinterpret_cast<const std::uint8_t*>(phrase.constData()),
                                   static_cast<std::uint32_t>(phrase.size()), CALG_SHA1, CALG_RC4, KeyLength128Bits));
    std::vector<std::uint8_t> buffer(Plain.size() + 8, 0);
    std::uint32_t length = static_cast<std::uint32_t>(Plain.size());
    ASSERT_TRUE(sender.Encrypt(buffer.data(), Bytes(Plain).data(), length, static_cast<std::uint32_t>(buffer.size())));
    EXPECT_NE(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + length), Bytes(Plain));
    std::vector<std::uint8_t> back(length);
    ASSERT_TRUE(receiver.Decrypt(back.data(), buffer.data(), length));
    EXPECT_EQ(back, Bytes(Plain));
}

TEST(QdCrypt, WithoutAKeyNothingIsTouched)
{
    std::vector<std::uint8_t> destination(4, 0xAA);
    const std::vector<std::uint8_t> source(4, 0x11);
    std::uint32_t length = 4;

    TQdCrypt fresh;
    EXPECT_FALSE(fresh.Decrypt(destination.data(), source.data(), length));
    EXPECT_FALSE(fresh.Encrypt(destination.data(), source.data(), length, 4));

    TQdCrypt refused;
    EXPECT_FALSE(refused.DeriveKey(QStringLiteral("pass"), 0x8003 /* MD5 */, CALG_RC4, KeyLength128Bits));
    EXPECT_FALSE(refused.DeriveKey(QStringLiteral("pass"), CALG_SHA1, 0x6610 /* AES-256 */, KeyLength128Bits));
    EXPECT_FALSE(refused.DeriveKey(QStringLiteral("pass"), CALG_SHA1, CALG_RC4, 0x00280000 /* 40 bits */));
    EXPECT_FALSE(refused.Decrypt(destination.data(), source.data(), length));

    TQdCrypt released;
    ASSERT_TRUE(released.DeriveKey(QStringLiteral("pass"), CALG_SHA1, CALG_RC4, KeyLength128Bits));
    EXPECT_FALSE(released.Encrypt(destination.data(), source.data(), length, 3));
    released.Release();
    released.Release();
    EXPECT_FALSE(released.Decrypt(destination.data(), source.data(), length));
    EXPECT_EQ(destination, std::vector<std::uint8_t>(4, 0xAA));
    EXPECT_EQ(length, 4u);
}
