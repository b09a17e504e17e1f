// Ends what ThirdPartyBegin.h started.
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
