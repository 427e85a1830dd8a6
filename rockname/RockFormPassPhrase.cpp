/*
 * Reads the phrase from the system-scope settings under the program's registry key. A missing or
 * empty value falls back to the built-in default, so an empty setting never overrides that
 * default.
 */
#include "rockname/RockFormPassPhrase.h"

#include <optional>

#include "base/RegistryStore.h"
#include "base/ZelvoBasicLogSetting.h"
#include "rockname/RockFormPassPhraseDefault.h"

QString GetRockFormPassPhrase()
{
    TRegistryStore store(TRegistryScope::System);
    if (store.OpenKeyReadOnly(TZelvoBasicLogSetting::GetInstance()->GetRegistryKey())) {
        const std::optional<QString> phrase = store.ReadString(QStringLiteral("RockFormPassPhrase"));
        if (phrase && !phrase->isEmpty())
            return *phrase;
    }
    return QString::fromUtf16(RockFormPassPhraseDefault);
}
