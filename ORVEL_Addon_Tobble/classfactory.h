#pragma once
// The class factory of one class. The module keeps one reference; a client's
// reference beyond it holds the module once.

#include <atomic>
#include <new>

#include "ORVEL_Addon_Tobble/module.h"
#include "platform/com/interfaces.h"

namespace tobble {

template <class T> class ClassFactory final : public IClassFactory {
public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv)
      return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *ppv = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override {
    ULONG n = refs_.fetch_add(1) + 1;
    if (n == 2)
      module().lock();
    return n;
  }
  ULONG Release() override {
    ULONG n = refs_.fetch_sub(1) - 1;
    if (n == 1)
      module().unlock();
    if (n == 0)
      delete this;
    return n;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (!ppv)
      return E_POINTER;
    *ppv = nullptr;
    if (outer)
      return CLASS_E_NOAGGREGATION;
    T* object = new (std::nothrow) T;
    if (!object)
      return E_OUTOFMEMORY;
    object->AddRef(); // keeps it alive through a refused request
    HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
  }
  HRESULT LockServer(BOOL lock) override {
    if (lock)
      module().lock();
    else
      module().unlock();
    return S_OK;
  }

private:
  std::atomic<ULONG> refs_{1}; // the module's own reference
};

} // namespace tobble
