#ifndef VENDALO_SDK_RAD_SDK_H
#define VENDALO_SDK_RAD_SDK_H
/* The stand-in for the in-game advertising SDK: the C surface that the ad service links.
 * It serves the images named by the manifest in its cache folder (see rad_manifest.h),
 * can be scripted to fail or stall any call, and logs every call to a file. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RAD_OK 0
#define RAD_E_ARGUMENT 0x5201      /* a null record or a negative cell count */
#define RAD_E_MANIFEST 0x5202      /* the manifest has a line that cannot be read */
#define RAD_E_NO_SESSION 0x5203    /* the session has not been started */
#define RAD_E_NOT_REFRESHED 0x5204 /* content asked for before the cache was refreshed */
#define RAD_E_NO_MANIFEST 0x5205   /* the cache folder has no manifest */
#define RAD_E_NO_CONTENT 0x5206    /* no content is booked for the cell */
#define RAD_E_IO 0x5207            /* the content file cannot be read */
#define RAD_CACHE_DIR_CHARS 260

typedef struct RADSESSION {
  int32_t app_id;
  uint16_t cache_dir[RAD_CACHE_DIR_CHARS]; /* UTF-16, zero-terminated */
  uint32_t cache_size;                     /* bytes the cache may hold */
  uint32_t impression_size;                /* impressions kept before they must be sent */
} RADSESSION;

typedef struct RADCELL {
  uint32_t cell_id;
  int32_t result; /* set by the SDK; 0: this cell is fine */
  uint64_t content_id;
  uint32_t content_size;
  const void* content; /* owned by the SDK until rad_free_content */
} RADCELL;

int32_t rad_start_session(RADSESSION* pSession);
int32_t rad_refresh_cache(RADSESSION* pSession);
int32_t rad_select_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells);
int32_t rad_load_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells);
int32_t rad_free_content(RADSESSION* pSession, int32_t nCount, RADCELL* pCells);
int32_t rad_track_cell(RADSESSION* pSession, RADCELL* pCell, float fShare, float fAngle);
int32_t rad_send_impressions(RADSESSION* pSession);
int32_t rad_stop_session(RADSESSION* pSession);

/* Test hooks of the stand-in only. */
typedef void (*RAD_SLEEP_FN)(uint32_t nMilliseconds);
/* The pause of a stalled call goes through this (null: a real sleep). */
void rad_standin_set_sleep(RAD_SLEEP_FN pfnSleep);
/* Forgets the session, the call counts and the loaded manifest. */
void rad_standin_reset(void);

#ifdef __cplusplus
}
#endif

#endif
