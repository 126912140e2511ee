#pragma once
// The base of the library's classes: IUnknown with a plain reference count
// starting at 0, the dual interface served from the type library, and
// ISupportErrorInfo for the class's own interface. Each object holds the module once.

#include "ORVEL_Addon_Tobble/module.h"
#include "ORVEL_Addon_Tobble/tobbleerror.h"
#include "ORVEL_Addon_Tobble/typelibrary.h"
#include "platform/com/interfaces.h"
#include "platform/com/typelib.h"

namespace tobble {

template <class Itf, const IID& Iid, const CLSID& Clsid>
class ComObject : public Itf, public ISupportErrorInfo {
public:
  ComObject() { module().lock(); }
  virtual ~ComObject() { module().unlock(); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  static constexpr const CLSID& clsid() { return Clsid; }
  static constexpr const IID& iid() { return Iid; }

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv)
      return E_POINTER;
    if (riid == IID_IUnknown || riid == Iid || riid == IID_IDispatch) {
      *ppv = static_cast<Itf*>(this);
    } else if (riid == IID_ISupportErrorInfo) {
      *ppv = static_cast<ISupportErrorInfo*>(this);
    } else {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG n = --refs_;
    if (n == 0)
      delete this;
    return n;
  }

  HRESULT GetTypeInfoCount(UINT* pctinfo) override {
    if (!pctinfo)
      return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (!ppTInfo)
      return E_POINTER;
    *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (riid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    return com::dispatchgetids(description(), names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excepinfo, UINT* argerr) override {
    if (riid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    return com::dispatchinvoke(description(), static_cast<Itf*>(this), member, flags, params, result,
                               excepinfo, argerr);
  }

  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override { return riid == Iid ? S_OK : S_FALSE; }

protected:
  // Sets the thread's error object for a failure of this class and gives hr.
  static HRESULT error(const char* description, HRESULT hr = E_FAIL) {
    return reporterror(Clsid, description, hr);
  }

private:
  static const com::InterfaceDesc& description() { return *typelibrary().findinterface(Iid); }
  ULONG refs_ = 0;
};

} // namespace tobble
