#pragma once

#ifdef _WIN32
#define ZEL_EXPORT __declspec(dllexport)
#define ZEL_IMPORT __declspec(dllimport)
#else
#define ZEL_EXPORT __attribute__((visibility("default")))
#define ZEL_IMPORT ZEL_EXPORT
#endif

#ifdef ZELKernelUtil_EXPORTS
#define ZEL_KERNEL_API ZEL_EXPORT
#else
#define ZEL_KERNEL_API ZEL_IMPORT
#endif

#ifdef VOMBaseCode_EXPORTS
#define VOM_BASE_API ZEL_EXPORT
#else
#define VOM_BASE_API ZEL_IMPORT
#endif
