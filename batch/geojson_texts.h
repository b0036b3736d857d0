// The texts of the GeoJSON reader, in UTF-8, the text of the catchment
// commands: refusals of a file that is no GeoJSON layer, each naming the
// file and the line.
#ifndef VODOSBOR_BATCH_GEOJSON_TEXTS_H_
#define VODOSBOR_BATCH_GEOJSON_TEXTS_H_

#include <rapidjson/error/error.h>

#include <string>
#include <string_view>

#include "outline/outline_texts.h"

namespace vodosbor::texts {

// "Файл <name>, строка <line>: <what>"
inline std::string JsonRefused(std::string_view name, long long line, std::string_view what) {
  // FileLine supplies the file-and-line part of the sentence, and the refusal is appended to it
  // after a colon and a space; the line number is passed through as it is given.
  return FileLine(name, line).append(": ").append(what);
}

inline constexpr std::string_view kJsonNotAnObject =
    "нужен объект GeoJSON, начинающийся с «{»";
// A document counts as a layer either through a features member or by being a single Feature
// itself; this refusal is for a document that is neither.
inline constexpr std::string_view kNoFeatures =
    "в объекте нет списка features, и сам он не Feature: это не слой GeoJSON";
inline constexpr std::string_view kJsonEndsEarly = "файл обрывается, не закончив объект JSON";
inline constexpr std::string_view kJsonAfterEnd = "после конца объекта JSON есть ещё текст";
inline constexpr std::string_view kJsonMemberNameExpected = "нужно имя члена объекта в кавычках";
inline constexpr std::string_view kJsonColonExpected = "после имени члена объекта нужно двоеточие";
inline constexpr std::string_view kJsonCommaExpected = "нужна запятая или конец объекта";
inline constexpr std::string_view kJsonValueExpected = "здесь нет правильного значения JSON";
inline constexpr std::string_view kFeaturesNotAnArray = "features должен быть списком «[...]»";
inline constexpr std::string_view kFeatureNotAnObject = "элемент features должен быть объектом «{...}»";

// The parser's finding, in Russian.
inline std::string JsonSyntax(rapidjson::ParseErrorCode code) {
  // Maps the parser's code to a short Russian phrase; several codes share one phrase, so, for
  // example, a bad hex digit, a bad surrogate and a bad escape all become the one escape-sequence
  // message.
  switch (code) {
    case rapidjson::kParseErrorDocumentEmpty: return "пустое место вместо значения JSON";
    case rapidjson::kParseErrorDocumentRootNotSingular: return "после значения JSON есть ещё текст";
    // Reuses the constants of the hand-written checks, so the same fault reads the same way
    // whether the parser or the reader's own scan finds it.
    case rapidjson::kParseErrorValueInvalid: return std::string(kJsonValueExpected);
    case rapidjson::kParseErrorObjectMissName: return std::string(kJsonMemberNameExpected);
    case rapidjson::kParseErrorObjectMissColon: return std::string(kJsonColonExpected);
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "нужна запятая или «}»";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "нужна запятая или «]»";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
    case rapidjson::kParseErrorStringEscapeInvalid: return "неверная escape-последовательность в строке";
    case rapidjson::kParseErrorStringMissQuotationMark: return "строка не закрыта кавычкой";
    case rapidjson::kParseErrorStringInvalidEncoding: return "текст не в кодировке UTF-8";
    // A number that is too big, or that lacks its fraction or its exponent digits, gets the one
    // message about how a number is written.
    case rapidjson::kParseErrorNumberTooBig:
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent: return "неверная запись числа";
    default: break;
  }
  // Any code not listed above ends here, so every parser failure still yields a sentence, the
  // generic one about a missing valid value.
  return std::string(kJsonValueExpected);
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_BATCH_GEOJSON_TEXTS_H_
