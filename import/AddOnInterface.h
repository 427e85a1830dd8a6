/*
 * The C interface between the program and its add-on libraries.
 *
 * An add-on is a shared library that exports, with C linkage and these exact names:
 *
 *   init                  AddOnInitFunction                 required
 *   get_additional_name   AddOnGetAdditionalNameFunction    required
 *   on_close              AddOnCloseFunction                optional
 *   get_data_count        AddOnGetDataCountFunction         required
 *   get_data_name         AddOnGetDataNameFunction          required
 *   get                   AddOnGetFunction                  required
 *   build                 AddOnBuildFunction                required
 *   create_data           AddOnCreateDataFunction           required
 *   destroy_data          AddOnDestroyDataFunction          required
 *   is_depth_text         AddOnIsDepthTextFunction          optional
 *   get_depth_text_count  AddOnGetDepthTextCountFunction    optional
 *   get_depth_text        AddOnGetDepthTextFunction         optional
 *
 * Only fixed-width integers, UTF-16 buffers and the plain structures below cross the
 * boundary; no C++ object, exception or Qt type does. A function must not let an
 * exception escape.
 *
 * Texts. A function that hands out a text takes a caller-owned buffer and its capacity in
 * UTF-16 code units, stores the full length of the text in *length, copies at most
 * capacity code units (no terminating zero) and returns nonzero on success. A caller whose
 * buffer was too short asks again with a buffer of the reported length.
 *
 * Booleans are one byte: zero false, anything else true.
 */
#ifndef ADDON_INTERFACE_H
#define ADDON_INTERFACE_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Data objects ---------------------------------------------------------------- */

typedef struct AddOnData AddOnData;

/* What the program asks of a data object. */
typedef struct AddOnDataFunctions {
    int32_t (*get_data_id)(const AddOnData* data);
    uint8_t (*get_data_name)(const AddOnData* data, char16_t* buffer, int32_t capacity,
                             int32_t* length);
} AddOnDataFunctions;

/* Every data object an add-on makes begins with this header; the rest is the add-on's. */
struct AddOnData {
    const AddOnDataFunctions* functions;
};

/* ---- Element nodes handed to "get" ------------------------------------------------ */

typedef struct AddOnXmlNode AddOnXmlNode; /* opaque; valid only during the call */

/* How an add-on reads an element of the borehole log. */
typedef struct AddOnXmlAccess {
    uint8_t (*name)(const AddOnXmlNode* node, char16_t* buffer, int32_t capacity,
                    int32_t* length);
    uint8_t (*text)(const AddOnXmlNode* node, char16_t* buffer, int32_t capacity,
                    int32_t* length);
    /* The value of the named attribute; an absent attribute gives the empty text. */
    uint8_t (*attribute)(const AddOnXmlNode* node, const char16_t* attributeName,
                         int32_t attributeNameLength, char16_t* buffer, int32_t capacity,
                         int32_t* length);
    int32_t (*child_count)(const AddOnXmlNode* node);
    /* Null when the index is out of range. */
    const AddOnXmlNode* (*child)(const AddOnXmlNode* node, int32_t index);
} AddOnXmlAccess;

/* ---- Exports ---------------------------------------------------------------------- */

/* The handshake: the reply to a challenge and its check value (see below). */
typedef uint32_t (*AddOnInitFunction)(uint32_t challenge, uint32_t check);
/* The add-on's name, which must equal its registered name, and the first id of its data kinds. */
typedef uint8_t (*AddOnGetAdditionalNameFunction)(char16_t* buffer, int32_t capacity,
                                                  int32_t* length, int32_t* dataIdBase);
typedef void (*AddOnCloseFunction)(void);

typedef int32_t (*AddOnGetDataCountFunction)(void);
typedef uint8_t (*AddOnGetDataNameFunction)(int32_t index, char16_t* buffer, int32_t capacity,
                                            int32_t* length);
/* Reads one data-kind element of a borehole log into the add-on's object. */
typedef int32_t (*AddOnGetFunction)(const AddOnXmlAccess* access, const AddOnXmlNode* element,
                                    AddOnData* data);
typedef int32_t (*AddOnBuildFunction)(uint32_t a, uint32_t b);
/* Stores a new object in *data (null on entry) and returns the id on success. */
typedef int32_t (*AddOnCreateDataFunction)(int32_t id, AddOnData** data);
/* Destroys *data, which the same add-on made. */
typedef int32_t (*AddOnDestroyDataFunction)(AddOnData** data);
/* 1 means true. */
typedef int32_t (*AddOnIsDepthTextFunction)(uint32_t a);
/* The number of depth texts; negative on failure. The flag is 0 or 1. */
typedef int32_t (*AddOnGetDepthTextCountFunction)(uint32_t a, uint32_t flag);
/*
 * Depth text number index: sets *depth (metres times 100000; -2147483640 when not set) and
 * writes the text, ended by a zero when it is shorter than the buffer, into the buffer of
 * bufferLength code units. Returns 0 when done, the buffer length it needs when the buffer
 * is too short, negative on failure.
 */
typedef int32_t (*AddOnGetDepthTextFunction)(uint32_t a, uint32_t flag, int32_t index,
                                             int32_t* depth, char16_t* buffer,
                                             int32_t bufferLength);

/* ---- Handshake -------------------------------------------------------------------- */

/*
 * The program sends four random challenge bytes and two check bytes derived from them; the
 * add-on answers with a 32-bit reply whose byte 1 it chooses freely and whose bytes 0, 2
 * and 3 follow from a 64-byte table. The program's table is a setting; this is its default.
 */
#define ADDON_HANDSHAKE_TABLE_SIZE 64

static const uint8_t AddOnBuiltInHandshakeTable[ADDON_HANDSHAKE_TABLE_SIZE] = {
    0x3B, 0x5A, 0xAD, 0x11, 0x80, 0x23, 0xEB, 0x73, 0x68, 0x3A, 0xEC, 0xC5, 0xA9, 0x1C, 0xBC, 0x98,
    0x97, 0x90, 0x73, 0xD0, 0xF0, 0x2C, 0x4F, 0x20, 0x7B, 0x74, 0x5A, 0x0D, 0x9F, 0x77, 0x59, 0x97,
    0x24, 0x27, 0x76, 0x66, 0xD0, 0x65, 0xB0, 0x8F, 0x76, 0x0D, 0x21, 0xF9, 0x0B, 0xAE, 0xE2, 0x7B,
    0x8E, 0x4C, 0x0D, 0xFC, 0x99, 0xB5, 0x94, 0x38, 0x84, 0x63, 0x3C, 0x75, 0xD3, 0xDB, 0x52, 0xEE,
};

/* One table step: the entry the index selects plus the addend, kept to eight bits. */
static inline uint8_t MixAddOnHandshakeByte(const uint8_t* table, uint8_t index, uint8_t addend)
{
    return (uint8_t)(table[index % ADDON_HANDSHAKE_TABLE_SIZE] + addend);
}

static inline uint8_t AddOnHandshakeByte(uint32_t value, int byteIndex)
{
    return (uint8_t)(value >> (8 * byteIndex));
}

/* The check value that goes with a challenge: two check bytes in the low half. */
static inline uint32_t AddOnHandshakeCheck(const uint8_t* table, uint32_t challenge)
{
    uint8_t check0 = MixAddOnHandshakeByte(table, AddOnHandshakeByte(challenge, 0),
                                           AddOnHandshakeByte(challenge, 1));
    uint8_t check1 = MixAddOnHandshakeByte(table, AddOnHandshakeByte(challenge, 2),
                                           AddOnHandshakeByte(challenge, 3));
    return (uint32_t)check0 | ((uint32_t)check1 << 8);
}

/* The reply to a challenge, given the reply's free byte 1. */
static inline uint32_t AddOnHandshakeReply(const uint8_t* table, uint32_t challenge,
                                           uint32_t check, uint8_t freeByte)
{
    uint8_t reply0 = MixAddOnHandshakeByte(table, AddOnHandshakeByte(challenge, 1),
                                           AddOnHandshakeByte(challenge, 3));
    uint8_t reply2 = MixAddOnHandshakeByte(table, AddOnHandshakeByte(challenge, 2),
                                           AddOnHandshakeByte(challenge, 0));
    uint8_t reply3 = MixAddOnHandshakeByte(table, freeByte, AddOnHandshakeByte(check, 0));
    return (uint32_t)reply0 | ((uint32_t)freeByte << 8) | ((uint32_t)reply2 << 16) |
           ((uint32_t)reply3 << 24);
}

#ifdef __cplusplus
}
#endif

#endif
