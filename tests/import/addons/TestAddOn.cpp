// An add-on library for the tests. One source, built in several variants (see CMakeLists.txt):
//   ADDON_TAG            the variant's name in the event log
//   ADDON_NAME           the name it reports (UTF-16 literal; "TestAddOn")
//   ADDON_ID_BASE        the first id of its data kinds (100)
//   ADDON_KINDS          its data-kind names (UTF-16 literals, comma-separated;
//                        "boring_photo", "コア写真")
//   ADDON_LONG_KIND      adds a data kind whose name is 300 characters long
//   ADDON_BAD_HANDSHAKE  answers the handshake wrongly
//   ADDON_NO_INIT        exports no "init"
//   ADDON_NAME_FAILS     "get_additional_name" reports false
//   ADDON_NO_DESTROY     exports no "destroy_data"
//   ADDON_SKIP_KIND      "get_data_name" reports false for this index
//   ADDON_WRONG_ID       "create_data" stores an object under the next id
//   ADDON_OBJECT_NAME    the name its objects report (UTF-16 literal; their kind's name)
//   ADDON_NO_OBJECT      "create_data" reports success but stores no object
//   ADDON_OBJECT_TABLE   its objects' function table: 0 whole, 1 none, 2 without
//                        "get_data_name"
//
// Loading the library, and every call the tests look at, is appended as one line to the file named by the environment
// variable ADDON_TEST_LOG, prefixed with the tag.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "import/AddOnInterface.h"

#ifndef ADDON_NAME
#define ADDON_NAME u"TestAddOn"
#endif
#ifndef ADDON_ID_BASE
#define ADDON_ID_BASE 100
#endif
#ifndef ADDON_KINDS
#define ADDON_KINDS u"boring_photo", u"コア写真"
#endif
#ifndef ADDON_OBJECT_TABLE
#define ADDON_OBJECT_TABLE 0
#endif

#define ADDON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::vector<std::u16string> DeclaredKinds()
{
    std::vector<std::u16string> names = {ADDON_KINDS};
#ifdef ADDON_LONG_KIND
    names.push_back(std::u16string(300, u'長'));
#endif
    return names;
}

const std::vector<std::u16string> kinds = DeclaredKinds();

std::string ToUtf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Not std::to_string: its digit table is a unique symbol, which would keep the library
// loaded after it is closed.
std::string Number(long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

void Log(const std::string& line)
{
    const char* path = std::getenv("ADDON_TEST_LOG");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %s\n", ADDON_TAG, line.c_str());
        std::fclose(file);
    }
}

uint8_t HandOut(const std::u16string& text, char16_t* buffer, int32_t capacity, int32_t* length)
{
    *length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < capacity && i < *length; ++i)
        buffer[i] = text[i];
    return 1;
}

std::u16string ReadText(uint8_t (*read)(const AddOnXmlNode*, char16_t*, int32_t, int32_t*),
                        const AddOnXmlNode* node)
{
    int32_t length = 0;
    read(node, nullptr, 0, &length);
    std::u16string text(length, u'\0');
    read(node, text.data(), length, &length);
    return text;
}

struct TestData {
    AddOnData header;
    int32_t id;
    std::u16string name;
};

int32_t DataId(const AddOnData* data)
{
    return reinterpret_cast<const TestData*>(data)->id;
}

uint8_t DataName(const AddOnData* data, char16_t* buffer, int32_t capacity, int32_t* length)
{
    return HandOut(reinterpret_cast<const TestData*>(data)->name, buffer, capacity, length);
}

const AddOnDataFunctions dataFunctions = {DataId, DataName};
const AddOnDataFunctions namelessFunctions = {DataId, nullptr};
// By ADDON_OBJECT_TABLE.
const AddOnDataFunctions* const objectTables[] = {&dataFunctions, nullptr, &namelessFunctions};

std::u16string ObjectName(int32_t index)
{
#ifdef ADDON_OBJECT_NAME
    (void)index;
    return ADDON_OBJECT_NAME;
#else
    return kinds[index];
#endif
}

// Shows that the library's code ran at all, handshake or not.
__attribute__((constructor)) void OnLoad()
{
    Log("load");
}

} // namespace

#ifndef ADDON_NO_INIT
ADDON_EXPORT uint32_t init(uint32_t challenge, uint32_t check)
{
    uint32_t reply = AddOnHandshakeReply(AddOnBuiltInHandshakeTable, challenge, check, 0x5C);
#ifdef ADDON_BAD_HANDSHAKE
    reply ^= 0x01000000;
#endif
    return reply;
}
#endif

ADDON_EXPORT uint8_t get_additional_name(char16_t* buffer, int32_t capacity, int32_t* length,
                                         int32_t* dataIdBase)
{
    *dataIdBase = ADDON_ID_BASE;
#ifdef ADDON_NAME_FAILS
    HandOut(ADDON_NAME, buffer, capacity, length);
    return 0;
#else
    return HandOut(ADDON_NAME, buffer, capacity, length);
#endif
}

ADDON_EXPORT void on_close()
{
    Log("close");
}

ADDON_EXPORT int32_t get_data_count()
{
    return static_cast<int32_t>(kinds.size());
}

ADDON_EXPORT uint8_t get_data_name(int32_t index, char16_t* buffer, int32_t capacity,
                                   int32_t* length)
{
#ifdef ADDON_SKIP_KIND
    if (index == ADDON_SKIP_KIND)
        return 0;
#endif
    if (index < 0 || index >= static_cast<int32_t>(kinds.size()))
        return 0;
    return HandOut(kinds[index], buffer, capacity, length);
}

ADDON_EXPORT int32_t get(const AddOnXmlAccess* access, const AddOnXmlNode* element,
                         AddOnData* data)
{
    const std::u16string valueName = u"value";
    int32_t length = 0;
    access->attribute(element, valueName.data(), static_cast<int32_t>(valueName.size()), nullptr,
                      0, &length);
    std::u16string value(length, u'\0');
    access->attribute(element, valueName.data(), static_cast<int32_t>(valueName.size()),
                      value.data(), length, &length);

    std::string line = "get " + Number(DataId(data)) + " " +
                       ToUtf8(ReadText(access->name, element)) + " value=" + ToUtf8(value) +
                       " text=" + ToUtf8(ReadText(access->text, element)) + " children=";
    const int32_t count = access->child_count(element);
    for (int32_t i = 0; i < count; ++i)
        line += (i ? "," : "") + ToUtf8(ReadText(access->name, access->child(element, i)));
    if (access->child(element, count) != nullptr || access->child(element, -1) != nullptr)
        line += " (out-of-range child)";
    Log(line);
    return 0;
}

ADDON_EXPORT int32_t build(uint32_t a, uint32_t b)
{
    return static_cast<int32_t>(a * 10 + b);
}

ADDON_EXPORT int32_t create_data(int32_t id, AddOnData** data)
{
    const int32_t index = id - ADDON_ID_BASE;
    if (index < 0 || index >= static_cast<int32_t>(kinds.size()))
        return -1;
#ifdef ADDON_WRONG_ID
    ++id;
#endif
    Log("create " + Number(id));
#ifdef ADDON_NO_OBJECT
    constexpr bool makesObject = false;
#else
    constexpr bool makesObject = true;
#endif
    if (makesObject)
        *data = &(new TestData{{objectTables[ADDON_OBJECT_TABLE]}, id, ObjectName(index)})->header;
    return id;
}

#ifndef ADDON_NO_DESTROY
ADDON_EXPORT int32_t destroy_data(AddOnData** data)
{
    auto* object = reinterpret_cast<TestData*>(*data);
    Log("destroy " + Number(object->id));
    delete object;
    *data = nullptr;
    return 0;
}
#endif

ADDON_EXPORT int32_t is_depth_text(uint32_t a)
{
    return static_cast<int32_t>(a);
}

// Depth texts by the first argument:
//   1  two texts, three with the flag; the first needs a buffer of 2000, the second sets no depth
//   2  none          3  fails           4  asks for an enormous buffer
//   5  asks for a larger buffer twice
ADDON_EXPORT int32_t get_depth_text_count(uint32_t a, uint32_t flag)
{
    switch (a) {
    case 1: return 2 + static_cast<int32_t>(flag);
    case 2: return 0;
    case 3: return -1;
    default: return 1;
    }
}

ADDON_EXPORT int32_t get_depth_text(uint32_t a, uint32_t, int32_t index, int32_t* depth,
                                    char16_t* buffer, int32_t bufferLength)
{
    Log("depth_text " + Number(a) + " " + Number(index) + " " +
        Number(bufferLength));
    if (a == 4)
        return 0x7FFFFFFF;
    if (a == 5)
        return bufferLength + 1;
    std::u16string text;
    switch (index) {
    case 0:
        text = std::u16string(1999, u'x') + u"y";
        *depth = 150000;
        break;
    case 1:
        text = u"中粒砂";
        break;
    default:
        text = u"end";
        *depth = 225000;
        break;
    }
    if (static_cast<int32_t>(text.size()) > bufferLength)
        return static_cast<int32_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        buffer[i] = text[i];
    return 0;
}
