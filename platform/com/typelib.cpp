/*
 * Writes and removes a library's registry entries, and turns late-bound calls into direct calls on
 * an object. A caller maps names to ids with dispatchgetids, then passes an id to dispatchinvoke,
 * which finds the method, converts each argument through convertarg and integerof, and runs the
 * method's invoke function. Converted arguments only borrow the caller's strings and pointers, so
 * they are not freed here. Failure details travel through the thread's error object, emptied
 * before the call and read by fillexcepinfo after it.
 */
#include "platform/com/typelib.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"

namespace com {

namespace {

// The standard automation marshaler, the proxy of every dual interface.
constexpr const char* automationmarshaler = "{00020424-0000-0000-C000-000000000046}";

// Folds only A to Z, so the result does not depend on the locale, and the bytes of multi-byte
// UTF-8 characters must match exactly.
bool sameascii(const std::string& a, const std::string& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

// Both numbers are written in hexadecimal without padding, so major 1, minor 10 gives a key ending
// in "1.a". Registering and unregistering both build the key here and so agree on it.
std::string versionkey(const TypeLibDesc& lib) {
  char text[32];
  std::snprintf(text, sizeof text, "%x.%x", lib.major, lib.minor);
  return "TypeLib\\" + guidtostring(lib.libid) + "\\" + text;
}

// An integer argument of any integer, boolean or floating kind (floats round halves to even).
HRESULT integerof(const VARIANT& v, long long& out) {
  const bool byref = (v.vt & VT_BYREF) != 0;
  // The cases below read a by-reference value through its pointer, so null has to be refused
  // before the switch.
  if (byref && !v.byref)
    return E_POINTER;
  switch (v.vt & ~VT_BYREF) {
  case VT_EMPTY:
    out = 0;
    return byref ? DISP_E_TYPEMISMATCH : S_OK;
  case VT_I1:
    out = byref ? *static_cast<signed char*>(v.byref) : static_cast<signed char>(v.cVal);
    return S_OK;
  case VT_UI1:
    out = byref ? *v.pbVal : v.bVal;
    return S_OK;
  case VT_I2:
    out = byref ? *v.piVal : v.iVal;
    return S_OK;
  case VT_UI2:
    out = byref ? *static_cast<USHORT*>(v.byref) : v.uiVal;
    return S_OK;
  case VT_BOOL:
    out = byref ? *v.pboolVal : v.boolVal;
    return S_OK;
  case VT_I4:
  case VT_INT:
    out = byref ? *v.plVal : v.lVal;
    return S_OK;
  case VT_UI4:
  case VT_UINT:
    out = byref ? *v.pulVal : v.ulVal;
    return S_OK;
  case VT_I8:
    out = byref ? *static_cast<LONGLONG*>(v.byref) : v.llVal;
    return S_OK;
  case VT_UI8: {
    ULONGLONG u = byref ? *static_cast<ULONGLONG*>(v.byref) : v.ullVal;
    // A value above 2^63 - 1 would turn negative in the signed result, so it is refused rather
    // than wrapped.
    if (u > static_cast<ULONGLONG>(std::numeric_limits<long long>::max()))
      return DISP_E_OVERFLOW;
    out = static_cast<long long>(u);
    return S_OK;
  }
  case VT_R4:
  case VT_R8: {
    double d =
        (v.vt & ~VT_BYREF) == VT_R4 ? (byref ? *v.pfltVal : v.fltVal) : (byref ? *v.pdblVal : v.dblVal);
    // The limit sits just below 2^63 (about 9.223e18), because casting a larger double to long
    // long is undefined. In the default rounding mode 2.5 then becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
      return DISP_E_OVERFLOW;
    out = static_cast<long long>(std::nearbyint(d));
    return S_OK;
  }
  default:
    return DISP_E_TYPEMISMATCH;
  }
}

// Converts one argument to the declared kind; the result borrows what it points at.
HRESULT convertarg(const VARIANT& source, VARTYPE want, VARIANT& out) {
  VariantInit(&out);
  const VARIANT* v = &source;
  if (v->vt == (VT_BYREF | VT_VARIANT)) {
    if (!v->pvarVal)
      return E_POINTER;
    v = v->pvarVal;
  }
  if (want == VT_VARIANT) {
    // This is a shallow copy: a string or interface in it still belongs to the caller, so clearing
    // out would free it too early.
    out = *v;
    return S_OK;
  }
  if (want == VT_BSTR) {
    if (v->vt == VT_BSTR) {
      out.vt = VT_BSTR;
      out.bstrVal = v->bstrVal;
      return S_OK;
    }
    if (v->vt == (VT_BYREF | VT_BSTR) && v->pbstrVal) {
      out.vt = VT_BSTR;
      out.bstrVal = *v->pbstrVal;
      return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
  }
  // Integer targets go through a 64-bit value, so one range check per target serves all source
  // types: 40000 held as VT_I4 overflows VT_I2 but fits VT_UI4.
  long long value = 0;
  HRESULT hr = integerof(*v, value);
  if (FAILED(hr))
    return hr;
  switch (want) {
  case VT_I2:
    if (value < -32768 || value > 32767)
      return DISP_E_OVERFLOW;
    out.vt = VT_I2;
    out.iVal = static_cast<SHORT>(value);
    return S_OK;
  case VT_I4:
    if (value < std::numeric_limits<LONG>::min() || value > std::numeric_limits<LONG>::max())
      return DISP_E_OVERFLOW;
    out.vt = VT_I4;
    out.lVal = static_cast<LONG>(value);
    return S_OK;
  case VT_UI4:
    if (value < 0 || value > 0xFFFFFFFFll)
      return DISP_E_OVERFLOW;
    out.vt = VT_UI4;
    out.ulVal = static_cast<ULONG>(value);
    return S_OK;
  default:
    return DISP_E_BADVARTYPE;
  }
}

// Resets the whole structure first, so strings without a detail stay null. If the thread left no
// error details, only scode is filled.
void fillexcepinfo(EXCEPINFO* info, HRESULT hr) {
  *info = EXCEPINFO{};
  info->scode = hr;
  std::optional<ErrorDetails> details = takeerror();
  if (!details)
    return;
  if (!details->source.empty())
    info->bstrSource = bstrfromutf8(details->source);
  if (!details->description.empty())
    info->bstrDescription = bstrfromutf8(details->description);
  if (!details->helpfile.empty())
    info->bstrHelpFile = bstrfromutf8(details->helpfile);
  info->dwHelpContext = details->helpcontext;
}

} // namespace

int MethodDesc::inputcount() const {
  int n = 0;
  for (const ParamDesc& p : params)
    if (!p.retval)
      ++n;
  return n;
}

const InterfaceDesc* TypeLibDesc::findinterface(const IID& iid) const {
  for (const InterfaceDesc& itf : interfaces)
    if (itf.iid == iid)
      return &itf;
  return nullptr;
}

void registertypelib(RegistryTree& tree, const TypeLibDesc& lib, const std::string& librarypath,
                     const std::string& helpdir) {
  const std::string key = versionkey(lib);
  char lcid[16];
  std::snprintf(lcid, sizeof lcid, "%x", lib.lcid);
  const std::string libid = guidtostring(lib.libid);
  // Deleting the version key first drops subkeys of an earlier registration, such as one under
  // another lcid, that the writes below would not overwrite.
  tree.deletetree(key);
  tree.setvalue(key, "", lib.helpstring);
  tree.setvalue(key + "\\" + lcid + "\\win32", "", librarypath);
  tree.setvalue(key + "\\FLAGS", "", "0");
  tree.setvalue(key + "\\HELPDIR", "", helpdir);
  char version[32];
  std::snprintf(version, sizeof version, "%x.%x", lib.major, lib.minor);
  for (const InterfaceDesc& itf : lib.interfaces) {
    const std::string ikey = "Interface\\" + guidtostring(itf.iid);
    tree.deletetree(ikey);
    tree.setvalue(ikey, "", itf.name);
    tree.setvalue(ikey + "\\ProxyStubClsid", "", automationmarshaler);
    tree.setvalue(ikey + "\\ProxyStubClsid32", "", automationmarshaler);
    tree.setvalue(ikey + "\\TypeLib", "", libid);
    tree.setvalue(ikey + "\\TypeLib", "Version", version);
  }
}

void unregistertypelib(RegistryTree& tree, const TypeLibDesc& lib) {
  const std::string libid = guidtostring(lib.libid);
  tree.deletetree(versionkey(lib));
  const std::string libkey = "TypeLib\\" + libid;
  if (tree.haskey(libkey) && tree.subkeys(libkey).empty())
    tree.deletetree(libkey);
  for (const InterfaceDesc& itf : lib.interfaces) {
    const std::string ikey = "Interface\\" + guidtostring(itf.iid);
    std::optional<std::string> owner = tree.value(ikey + "\\TypeLib");
    // Interface keys are shared between libraries, and a later registration by another one
    // replaces the TypeLib value. Comparing the owner keeps an entry that now belongs to another
    // library; a key without an owner value also stays.
    if (owner && sameascii(*owner, libid))
      tree.deletetree(ikey);
  }
}

HRESULT dispatchgetids(const InterfaceDesc& itf, LPOLESTR* names, UINT count, DISPID* ids) {
  if (!names || !ids)
    return E_INVALIDARG;
  if (count == 0)
    return S_OK;
  // Presetting the ids means that an unknown member, which returns early, leaves markers in the
  // whole array instead of leftover memory.
  for (UINT i = 0; i < count; ++i)
    ids[i] = DISPID_UNKNOWN;
  if (!names[0])
    return DISP_E_UNKNOWNNAME;
  const MethodDesc* member = nullptr;
  const std::string wanted = toutf8(names[0]);
  for (const MethodDesc& m : itf.methods)
    if (sameascii(m.name, wanted))
      member = &m;
  if (!member)
    return DISP_E_UNKNOWNNAME;
  ids[0] = member->dispid;
  HRESULT hr = S_OK;
  // An unknown parameter sets the error but does not end the loop, so the ids that were found
  // still reach the caller.
  for (UINT i = 1; i < count; ++i) {
    const std::string param = names[i] ? toutf8(names[i]) : std::string();
    for (std::size_t p = 0; p < member->params.size(); ++p)
      if (sameascii(member->params[p].name, param))
        ids[i] = static_cast<DISPID>(p);
    if (ids[i] == DISPID_UNKNOWN)
      hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT dispatchinvoke(const InterfaceDesc& itf, IDispatch* self, DISPID member, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepinfo, UINT* argerr) {
  if (!params)
    return E_INVALIDARG;
  const MethodDesc* method = nullptr;
  for (const MethodDesc& m : itf.methods)
    if (m.dispid == member)
      method = &m;
  // One bit shared with the method's kind is enough: flags of DISPATCH_METHOD |
  // DISPATCH_PROPERTYGET reach either kind.
  if (!method || !(flags & method->kind))
    return DISP_E_MEMBERNOTFOUND;
  if (params->cNamedArgs != 0)
    return DISP_E_NONAMEDARGS;
  const UINT inputs = static_cast<UINT>(method->inputcount());
  if (params->cArgs != inputs)
    return DISP_E_BADPARAMCOUNT;
  if (inputs && !params->rgvarg)
    return E_INVALIDARG;

  std::vector<VARIANT> args(inputs);
  std::size_t next = 0;
  for (const ParamDesc& p : method->params) {
    if (p.retval)
      continue;
    // With three inputs, the first declared one (next is 0) comes from position 2 and the last
    // from position 0. On failure argerr receives this position in rgvarg, not the declaration
    // index.
    const UINT position = inputs - 1 - static_cast<UINT>(next); // last argument first
    HRESULT hr = convertarg(params->rgvarg[position], p.vt, args[next]);
    if (FAILED(hr)) {
      if (argerr)
        *argerr = position;
      return hr;
    }
    ++next;
  }

  VARIANT ret;
  VariantInit(&ret);
  SetErrorInfo(0, nullptr); // only this call's failure may reach the caller
  HRESULT hr = method->invoke(self, args.data(), &ret);
  if (FAILED(hr)) {
    if (!excepinfo)
      return hr;
    fillexcepinfo(excepinfo, hr);
    return DISP_E_EXCEPTION;
  }
  // Assigning hands ownership of the value to result, whose former content is overwritten without
  // being cleared. When no result is wanted, the value is freed here, or a returned string would
  // leak.
  if (result)
    *result = ret;
  else
    VariantClear(&ret);
  return hr;
}

} // namespace com
