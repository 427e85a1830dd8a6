#pragma once

#include <gtest/gtest.h>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/ZelvoBasicLogSetting.h"
#include "rockname/Rockformdata.h"

// The dictionary the build makes, copied by the settings object from "org/Veltrop/" beside the test
// program into a sandboxed application data folder, loaded with the default pass phrase.
// Base is the test fixture it extends.
template <typename Base = ::testing::Test>
class ShippedDictionaryFixtureOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        dictionary.LoadWhileEmpty();
        ASSERT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
    }

    SettingsSandbox sandbox;
    TZelvoBasicLogSetting setting{QStringLiteral("Veltrop")};
    MessageRecorder messages;
    TRockFormDatas dictionary;
};

using ShippedDictionaryFixture = ShippedDictionaryFixtureOn<>;
