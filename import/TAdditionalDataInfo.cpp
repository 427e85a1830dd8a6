/*
 * Binds a data add-on's exports and forwards each operation to them. Binding reads the declared
 * kind names first, then requires the get, build, create and destroy exports and binds the
 * depth-text ones when present; every later call tests its pointer first. Objects the add-on makes
 * are tagged with this library's Module, which OwnHandle checks before any handle goes back to the
 * add-on.
 */
#include "import/TAdditionalDataInfo.h"

#include <algorithm>

#include "base/ZelvoNumUtil.h"
#include "import/AddOnText.h"
#include "import/AddOnXmlAccess.h"

namespace {

constexpr std::int32_t FirstDepthTextLength = 1024;
// A larger request is a broken add-on: refuse it rather than allocate it.
constexpr std::int32_t LongestDepthText = 1 << 20;

} // namespace

bool TAdditionalDataInfo::BindExports()
{
    try {
        return BindDataExports();
    } catch (...) {
        return false;
    }
}

bool TAdditionalDataInfo::BindDataExports()
{
    if (!ReadDataNames())
        return false;

    get = FindExport<AddOnGetFunction>("get");
    build = FindExport<AddOnBuildFunction>("build");
    createData = FindExport<AddOnCreateDataFunction>("create_data");
    destroyData = FindExport<AddOnDestroyDataFunction>("destroy_data");
    if (!get || !build || !createData || !destroyData)
        return false;

    // Optional: left null when absent, which IsDepthText and GetDepthTexts answer with false.
    isDepthText = FindExport<AddOnIsDepthTextFunction>("is_depth_text");
    getDepthText = FindExport<AddOnGetDepthTextFunction>("get_depth_text");
    getDepthTextCount = FindExport<AddOnGetDepthTextCountFunction>("get_depth_text_count");
    return true;
}

// A kind whose name the add-on cannot tell is left out; the ids follow the list.
bool TAdditionalDataInfo::ReadDataNames()
{
    const auto getDataName = FindExport<AddOnGetDataNameFunction>("get_data_name");
    const auto getDataCount = FindExport<AddOnGetDataCountFunction>("get_data_count");
    if (!getDataName || !getDataCount)
        return false;

    DataNames.clear();
    const std::int32_t count = getDataCount();
    // A zero or negative count leaves the list empty. A failed name shifts later ones down: with
    // names for 0 and 2 only, the add-on's kind 2 gets id DataIdBase + 1.
    for (std::int32_t index = 0; index < count; ++index) {
        QString name;
        if (ReadAddOnText(
                [&](char16_t* buffer, std::int32_t capacity, std::int32_t* length) {
                    return getDataName(index, buffer, capacity, length) != 0;
                },
                name))
            DataNames.push_back(name);
    }
    return true;
}

std::int32_t TAdditionalDataInfo::Get(const TQdXmlNode* element, TBasicAdditionalData* object)
{
    AddOnData** handle = OwnHandle(object);
    if (!get || !handle)
        return 0;
    return get(GetAddOnXmlAccess(), ToAddOnXmlNode(element), *handle);
}

std::int32_t TAdditionalDataInfo::Build(std::uint32_t a, std::uint32_t b)
{
    return build ? build(a, b) : 0;
}

std::int32_t TAdditionalDataInfo::CreateData(std::int32_t id,
                                             std::unique_ptr<TAddOnDataObject>& object)
{
    if (!createData)
        return -1;
    AddOnData* handle = nullptr;
    // The handle is judged before the result, so an object comes back even when the add-on
    // answered another id.
    const std::int32_t result = createData(id, &handle);
    if (!handle)
        return -1;
    if (!IsWellFormedAddOnData(handle)) {
        if (destroyData)
            destroyData(&handle);
        return -1;
    }
    object = std::make_unique<TAddOnDataObject>(handle);
    object->SetModule(Module);
    // Example: asked for 7, an add-on that fills the handle but returns 8 leaves object set and
    // yields -1.
    return result == id ? id : -1;
}

std::int32_t TAdditionalDataInfo::DestroyData(TBasicAdditionalData* object)
{
    AddOnData** handle = OwnHandle(object);
    if (!destroyData || !handle)
        return -1;
    // The member's address is passed so that the add-on can clear the handle when it destroys the
    // object.
    return destroyData(handle);
}

AddOnData** TAdditionalDataInfo::OwnHandle(TBasicAdditionalData* object) const
{
    auto* ours = dynamic_cast<TAddOnDataObject*>(object);
    // Comparing modules keeps an object made by another library from reaching this library's
    // functions.
    if (!Module || !ours || !ours->Handle || ours->GetModule() != Module)
        return nullptr;
    return &ours->Handle;
}

bool TAdditionalDataInfo::IsDepthText(std::uint32_t a)
{
    // Only an answer of exactly 1 counts.
    return isDepthText && isDepthText(a) == 1;
}

bool TAdditionalDataInfo::GetDepthTexts(std::uint32_t a, bool flag,
                                        std::vector<TDepthTextObject>& texts)
{
    texts.clear();
    if (!getDepthText || !getDepthTextCount)
        return false;
    const std::uint32_t flagValue = flag ? 1 : 0;
    const std::int32_t count = getDepthTextCount(a, flagValue);
    if (count < 0)
        return false;

    // A depth the add-on does not set repeats the previous one; a grown buffer stays grown.
    std::int32_t depth = NullInt;
    std::vector<char16_t> buffer(FirstDepthTextLength);
    std::int32_t length = FirstDepthTextLength;
    for (std::int32_t index = 0; index < count; ++index) {
        std::fill_n(buffer.begin(), length, u'\0');
        std::int32_t result =
            getDepthText(a, flagValue, index, &depth, buffer.data(), length);
        // The add-on answers 0 when the text fit, or the length it needs; the buffer is then
        // resized to exactly that length and the call repeated, which must answer 0. Example: a
        // text needing 3000 returns 3000, and later texts are offered 3000.
        if (result < 0 || result > LongestDepthText)
            return false;
        if (result > 0) {
            length = result;
            buffer.assign(static_cast<std::size_t>(length), u'\0');
            if (getDepthText(a, flagValue, index, &depth, buffer.data(), length) != 0)
                return false;
        }
        // The text ends at the first NUL, or at length when the add-on filled the whole buffer.
        const auto end = std::find(buffer.begin(), buffer.begin() + length, u'\0');
        TDepthTextObject text;
        text.Depth = TDepth(depth);
        text.Text = QString::fromUtf16(buffer.data(), end - buffer.begin());
        texts.push_back(text);
    }
    return true;
}
