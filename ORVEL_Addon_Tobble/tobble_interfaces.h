#pragma once
// The codec library's interfaces and identities. ITobbleLzw, ITobbleWav and
// ITobblePic are dual interfaces: slots 0 to 6 are IUnknown and IDispatch,
// the methods follow from slot 7 with dispatch identities 1, 2, 3 ... in slot order.

#include "platform/com/bstr.h"
#include "platform/com/guid.h"
#include "platform/com/interfaces.h"
#include "platform/com/variant.h"

// ORVEL_ADDON_TOBBLELib {93B6CADC-5281-467B-B453-FAE34A1632AB}
inline constexpr GUID LIBID_ORVEL_ADDON_TOBBLELib = {
    0x93B6CADC, 0x5281, 0x467B, {0xB4, 0x53, 0xFA, 0xE3, 0x4A, 0x16, 0x32, 0xAB}};
// TobbleLzw {289FCF71-4EB0-4BC1-A5FD-4A88F842426C}
inline constexpr CLSID CLSID_TobbleLzw = {
    0x289FCF71, 0x4EB0, 0x4BC1, {0xA5, 0xFD, 0x4A, 0x88, 0xF8, 0x42, 0x42, 0x6C}};
// ITobbleLzw {401DFBB5-519F-4B30-AC3A-42DE354CC54F}
inline constexpr IID IID_ITobbleLzw = {
    0x401DFBB5, 0x519F, 0x4B30, {0xAC, 0x3A, 0x42, 0xDE, 0x35, 0x4C, 0xC5, 0x4F}};
// TobbleWav {CBCE56C1-7A39-4B7E-9A68-79CCE47EBC8C}
inline constexpr CLSID CLSID_TobbleWav = {
    0xCBCE56C1, 0x7A39, 0x4B7E, {0x9A, 0x68, 0x79, 0xCC, 0xE4, 0x7E, 0xBC, 0x8C}};
// ITobbleWav {D4AF2C02-ADA6-469D-86DB-DE3DB8A0B279}
inline constexpr IID IID_ITobbleWav = {
    0xD4AF2C02, 0xADA6, 0x469D, {0x86, 0xDB, 0xDE, 0x3D, 0xB8, 0xA0, 0xB2, 0x79}};
// TobblePic {D589983D-1F09-4BE2-BAAF-BFFD1A9876F5}
inline constexpr CLSID CLSID_TobblePic = {
    0xD589983D, 0x1F09, 0x4BE2, {0xBA, 0xAF, 0xBF, 0xFD, 0x1A, 0x98, 0x76, 0xF5}};
// ITobblePic {3395847D-F08E-439E-8EE5-503094146F47}
inline constexpr IID IID_ITobblePic = {
    0x3395847D, 0xF08E, 0x439E, {0x8E, 0xE5, 0x50, 0x30, 0x94, 0x14, 0x6F, 0x47}};

struct ITobbleLzw : IDispatch {
  // 7, DISPID 1: expands a compressed item; Retval becomes a VT_BSTR byte string.
  virtual HRESULT Decode(BSTR Text, VARIANT* Retval) = 0;
};

struct ITobbleWav : IDispatch {
  // 7, DISPID 1
  virtual HRESULT MakeSnd1FromWav(BSTR Text, BSTR* Retval) = 0;
  // 8, DISPID 2
  virtual HRESULT MakeWavFromSnd1(BSTR Text, BSTR* Retval) = 0;
  // 9, DISPID 3
  virtual HRESULT PlayWav(BSTR Text) = 0;
};

struct ITobblePic : IDispatch {
  // 7, DISPID 1
  virtual HRESULT LoadIMG1(BSTR Body) = 0;
  // 8, DISPID 2: Retval receives the picture object's IDispatch.
  virtual HRESULT CreatePic(LONG Mirror, SHORT Reserved, IDispatch** Retval) = 0;
  // 9, DISPID 3: property Width
  virtual HRESULT get_Width(SHORT* pVal) = 0;
  // 10, DISPID 4: property Height
  virtual HRESULT get_Height(SHORT* pVal) = 0;
  // 11, DISPID 5
  virtual HRESULT SetPal(VARIANT Pal) = 0;
  // 12, DISPID 6
  virtual HRESULT SetPalEntry(SHORT Index, LONG Value) = 0;
  // 13, DISPID 7
  virtual HRESULT SaveToBMP(BSTR fname) = 0;
};
