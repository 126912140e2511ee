#pragma once
// Compiled-in type libraries: the description of a library's interfaces,
// methods, dispatch identities and parameter types; its registration under
// TypeLib\{LIBID}\<major>.<minor> and Interface\{IID}; and a dispatcher that
// serves IDispatch::GetIDsOfNames and Invoke by calling the interface's slot
// functions directly.
//
// A method is described with its member function, from which the parameter
// types follow:
//   com::describemethod<&ITobbleLzw::Decode>("Decode", 1, DISPATCH_METHOD, {"Text", "Retval"})
// In-parameters may be BSTR, SHORT, LONG, ULONG or VARIANT; a last pointer
// parameter (BSTR*, SHORT*, LONG*, VARIANT*, IDispatch**) is the retval.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/interfaces.h"
#include "platform/com/registry.h"
#include "platform/com/variant.h"

namespace com {

// Calls one slot: args holds the in-arguments in declaration order, already of
// the declared types; result receives the retval (VT_EMPTY when there is none).
using SlotInvoker = HRESULT (*)(IDispatch* self, VARIANT* args, VARIANT* result);

struct ParamDesc {
  std::string name;
  VARTYPE vt;  // VT_BSTR, VT_I2, VT_I4, VT_UI4, VT_VARIANT, VT_DISPATCH
  bool retval; // out, retval
};

struct MethodDesc {
  std::string name;
  DISPID dispid;
  WORD kind; // DISPATCH_METHOD or DISPATCH_PROPERTYGET
  std::vector<ParamDesc> params;
  SlotInvoker invoke;
  int inputcount() const;
};

struct InterfaceDesc {
  std::string name;        // "ITobbleLzw"
  std::string description; // "ITobbleLzw Interface"
  IID iid;
  std::vector<MethodDesc> methods;
};

struct CoClassDesc {
  std::string name;
  std::string description;
  CLSID clsid;
  IID defaultinterface;
};

struct TypeLibDesc {
  std::string name;       // "ORVEL_ADDON_TOBBLELib"
  std::string helpstring; // "ORVEL_Addon_Tobble 1.0 Type-library"
  GUID libid;
  WORD major;
  WORD minor;
  LCID lcid;
  std::vector<InterfaceDesc> interfaces;
  std::vector<CoClassDesc> coclasses;
  const InterfaceDesc* findinterface(const IID& iid) const;
};

// Writes TypeLib\{LIBID}\<major>.<minor> (default the help string, <lcid hex>\win32 the
// library path, FLAGS "0", HELPDIR the help folder) and Interface\{IID} for each interface.
void registertypelib(RegistryTree& tree, const TypeLibDesc& lib, const std::string& librarypath,
                     const std::string& helpdir);
// Removes what registertypelib wrote; TypeLib\{LIBID} goes when no other version is left.
void unregistertypelib(RegistryTree& tree, const TypeLibDesc& lib);

// IDispatch::GetIDsOfNames: names compare without regard to case; the first is the
// member, the others its parameters (0-based positions). DISP_E_UNKNOWNNAME and
// DISPID_UNKNOWN for each name not found.
HRESULT dispatchgetids(const InterfaceDesc& itf, LPOLESTR* names, UINT count, DISPID* ids);
// IDispatch::Invoke. Arguments arrive last one first; named arguments are refused.
// A failing method gives DISP_E_EXCEPTION with pExcepInfo filled from the thread's
// error object when pExcepInfo is given, else the method's own result.
HRESULT dispatchinvoke(const InterfaceDesc& itf, IDispatch* self, DISPID member, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepinfo, UINT* argerr);

namespace detail {

template <class T> struct ArgKind;
template <> struct ArgKind<BSTR> {
  static constexpr VARTYPE vt = VT_BSTR;
  static BSTR get(VARIANT& v) { return v.bstrVal; }
};
template <> struct ArgKind<SHORT> {
  static constexpr VARTYPE vt = VT_I2;
  static SHORT get(VARIANT& v) { return v.iVal; }
};
template <> struct ArgKind<LONG> {
  static constexpr VARTYPE vt = VT_I4;
  static LONG get(VARIANT& v) { return v.lVal; }
};
template <> struct ArgKind<ULONG> {
  static constexpr VARTYPE vt = VT_UI4;
  static ULONG get(VARIANT& v) { return v.ulVal; }
};
template <> struct ArgKind<VARIANT> {
  static constexpr VARTYPE vt = VT_VARIANT;
  static VARIANT get(VARIANT& v) { return v; }
};

template <class T> struct RetKind;
template <> struct RetKind<BSTR*> {
  static constexpr VARTYPE vt = VT_BSTR;
  BSTR value = nullptr;
  BSTR* slot() { return &value; }
  void store(VARIANT* r) {
    r->vt = VT_BSTR;
    r->bstrVal = value;
  }
};
template <> struct RetKind<SHORT*> {
  static constexpr VARTYPE vt = VT_I2;
  SHORT value = 0;
  SHORT* slot() { return &value; }
  void store(VARIANT* r) {
    r->vt = VT_I2;
    r->iVal = value;
  }
};
template <> struct RetKind<LONG*> {
  static constexpr VARTYPE vt = VT_I4;
  LONG value = 0;
  LONG* slot() { return &value; }
  void store(VARIANT* r) {
    r->vt = VT_I4;
    r->lVal = value;
  }
};
template <> struct RetKind<IDispatch**> {
  static constexpr VARTYPE vt = VT_DISPATCH;
  IDispatch* value = nullptr;
  IDispatch** slot() { return &value; }
  void store(VARIANT* r) {
    r->vt = VT_DISPATCH;
    r->pdispVal = value;
  }
};
template <> struct RetKind<VARIANT*> {
  static constexpr VARTYPE vt = VT_VARIANT;
  VARIANT value{};
  VARIANT* slot() { return &value; }
  void store(VARIANT* r) { *r = value; }
};

template <class T> constexpr bool isretval = std::is_pointer_v<T> && !std::is_same_v<T, BSTR>;

template <auto Method> struct MethodTraits;

template <class C, class... A, HRESULT (C::*M)(A...)> struct MethodTraits<M> {
  using Interface = C;
  using Args = std::tuple<A...>;
  static constexpr std::size_t count = sizeof...(A);
};

template <class C, HRESULT (C::*M)()> HRESULT invoke0(IDispatch* self, VARIANT*, VARIANT*) {
  return (static_cast<C*>(self)->*M)();
}

template <auto M, class C, class... A, std::size_t... I>
HRESULT invokein(IDispatch* self, VARIANT* args, std::index_sequence<I...>) {
  return (static_cast<C*>(self)->*M)(ArgKind<A>::get(args[I])...);
}

template <auto M, class C, class R, class... A, std::size_t... I>
HRESULT invokeret(IDispatch* self, VARIANT* args, VARIANT* result, std::index_sequence<I...>) {
  RetKind<R> out;
  HRESULT hr = (static_cast<C*>(self)->*M)(ArgKind<A>::get(args[I])..., out.slot());
  if (SUCCEEDED(hr))
    out.store(result);
  return hr;
}

template <class... T> struct Last;
template <class T> struct Last<T> { using type = T; };
template <class T, class... R> struct Last<T, R...> { using type = typename Last<R...>::type; };

template <class Tuple, std::size_t... I>
auto droplast(std::index_sequence<I...>) -> std::tuple<std::tuple_element_t<I, Tuple>...>;

template <auto M, class C, class InTuple> struct InCaller;
template <auto M, class C, class... A> struct InCaller<M, C, std::tuple<A...>> {
  static HRESULT call(IDispatch* self, VARIANT* args, VARIANT*) {
    return invokein<M, C, A...>(self, args, std::index_sequence_for<A...>{});
  }
  template <class R> static HRESULT callret(IDispatch* self, VARIANT* args, VARIANT* result) {
    return invokeret<M, C, R, A...>(self, args, result, std::index_sequence_for<A...>{});
  }
  static void describe(std::vector<ParamDesc>& params, const std::string* names) {
    std::size_t i = 0;
    ((params.push_back({names[i], ArgKind<A>::vt, false}), ++i), ...);
  }
};

} // namespace detail

template <auto Method>
MethodDesc describemethod(std::string name, DISPID dispid, WORD kind,
                          std::initializer_list<std::string> paramnames) {
  using Traits = detail::MethodTraits<Method>;
  using C = typename Traits::Interface;
  using Args = typename Traits::Args;
  std::vector<std::string> names(paramnames);
  names.resize(Traits::count);
  MethodDesc desc{std::move(name), dispid, kind, {}, nullptr};
  if constexpr (Traits::count == 0) {
    desc.invoke = &detail::invoke0<C, Method>;
  } else {
    using LastArg = std::tuple_element_t<Traits::count - 1, Args>;
    if constexpr (detail::isretval<LastArg>) {
      using In = decltype(detail::droplast<Args>(std::make_index_sequence<Traits::count - 1>{}));
      detail::InCaller<Method, C, In>::describe(desc.params, names.data());
      desc.params.push_back({names.back(), detail::RetKind<LastArg>::vt, true});
      desc.invoke = &detail::InCaller<Method, C, In>::template callret<LastArg>;
    } else {
      detail::InCaller<Method, C, Args>::describe(desc.params, names.data());
      desc.invoke = &detail::InCaller<Method, C, Args>::call;
    }
  }
  return desc;
}

} // namespace com
