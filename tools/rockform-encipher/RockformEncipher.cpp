// Build-time tool: enciphers the reviewed JSON source of the built-in rock-form dictionary into the
// one file format the program reads, with the configured default pass phrase.
//
//   rockform-encipher <source.json> <RockFormData.dat>
//
// The pass phrase is compiled in and never printed.
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "base/QdCrypt.h"
#include "base/QdJson.h"
#include "rockname/RockFormPassPhraseDefault.h"

namespace {

int Fail(const char* what, const char* path)
{
    std::fprintf(stderr, "rockform-encipher: %s: %s\n", what, path);
    return 1;
}

// The source must be what the program can load: a JSON object with a "rock_forms" array.
bool IsDictionaryText(const QByteArray& text)
{
    try {
        TQdJsonObject root;
        return root.LoadFromStream(text) && root.GetArray(QStringLiteral("rock_forms"));
    } catch (...) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rockform-encipher <source.json> <output.dat>\n");
        return 2;
    }
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
        return Fail("cannot read", argv[1]);
    const QByteArray text = source.readAll();
    if (text.isEmpty() || !IsDictionaryText(text))
        return Fail("not a dictionary source", argv[1]);

    TQdCrypt crypt;
    if (!crypt.DeriveKey(QString::fromUtf16(RockFormPassPhraseDefault), CALG_SHA1, CALG_RC4, KeyLength128Bits))
        return Fail("cannot derive the key for", argv[2]);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
    if (!crypt.Encrypt(bytes.data(), bytes.data(), length, length))
        return Fail("cannot encipher", argv[1]);

    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(bytes.data()), length) != static_cast<qint64>(length) ||
        !output.commit())
        return Fail("cannot write", argv[2]);
    return 0;
}
