#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdErrorList.h"

TEST(QdErrorList, AddReturnsFalseAndKeepsDetailsInTheirPlaces)
{
    ClearErrorsAndWarnings();
    EXPECT_FALSE(AddError("e", "second", "third"));
    EXPECT_FALSE(AddWarning("w", "", ""));
    ASSERT_EQ(ErrorList.size(), 1u);
    EXPECT_EQ(ErrorList[0].Message, "e");
    EXPECT_EQ(ErrorList[0].Detail1, "third");
    EXPECT_EQ(ErrorList[0].Detail2, "second");
    ASSERT_EQ(WarningList.size(), 1u);

    ClearErrorsAndWarnings();
    EXPECT_TRUE(ErrorList.empty());
    EXPECT_TRUE(WarningList.empty());
}

TEST(QdErrorList, ShowErrorMessageGoesThroughTheSinkUnlessSwitchedOff)
{
    MessageRecorder recorder;
    EXPECT_TRUE(ShowErrorMessage("読み込みに失敗しました"));
    EXPECT_TRUE(ShowErrorMessage(""));
    EXPECT_EQ(recorder.Messages(), QStringList({"読み込みに失敗しました", ""}));

    ShowErrors = false;
    EXPECT_FALSE(ShowErrorMessage("hidden"));
    ShowErrors = true;
    EXPECT_EQ(recorder.Messages().size(), 2);
}
