// An interface overlay on the test scene, drawn the way interface elements are: screen
// quads of pre-transformed vertices under "RenderUIElement", each showing one cell of
// its texture. It shows at a glance whether the textures' cells are where the
// interface looks for them (frame tiles, button pictures, smiley faces).
#include "tools/probe/probe.h"

namespace probe {

namespace {

struct UIVertex {  // 28 bytes: position with reciprocal w, colour, texture coordinates
  float x, y, z, rhw;
  D3DCOLOR colour;
  float u, v;
};
constexpr DWORD UI_FVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

struct Cell {
  float x, y, w, h;
  int nCells, nCell;
  float cellW, cellH;  // 0: the cell is stretched over the quad
};

void DrawCell(IDirect3DDevice9* pDevice, IDirect3DTexture9* pTexture, const Cell& c,
              D3DCOLOR colour) {
  const float du = (c.cellW > 0 ? c.w / c.cellW : 1.0f) / c.nCells, u0 = c.nCell * du;
  const float dv = c.cellH > 0 ? c.h / c.cellH : 1.0f;
  const UIVertex quad[4] = {{c.x - 0.5f, c.y - 0.5f, 0, 1, colour, u0, 0},
                            {c.x + c.w - 0.5f, c.y - 0.5f, 0, 1, colour, u0 + du, 0},
                            {c.x + c.w - 0.5f, c.y + c.h - 0.5f, 0, 1, colour, u0 + du, dv},
                            {c.x - 0.5f, c.y + c.h - 0.5f, 0, 1, colour, u0, dv}};
  pDevice->SetTexture(0, pTexture);
  pDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof(UIVertex));
}

// A window of cols x rows 16-pixel cells: frame tiles around a titled background.
void DrawWindow(IDirect3DDevice9* pDevice, const TextureSource& texture, float x, float y, int cols,
                int rows) {
  IDirect3DTexture9* pFrame = texture("txtr_gui_wnd_frame");
  IDirect3DTexture9* pFill = texture("txtr_gui_wnd_fillbgr");
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Cell at = {x + 16.0f * c, y + 16.0f * r, 16, 16, 8, 0, 0, 0};
      const bool bLeft = c == 0, bRight = c == cols - 1, bTop = r == 0, bBottom = r == rows - 1;
      int nTile = -1;
      if (bTop)
        nTile = bLeft ? 0 : bRight ? 2 : 1;
      else if (bBottom)
        nTile = bLeft ? 5 : bRight ? 7 : 6;
      else if (bLeft || bRight)
        nTile = bLeft ? 3 : 4;
      if (nTile >= 0) {
        DrawCell(pDevice, pFrame, {at.x, at.y, 16, 16, 8, nTile, 0, 0}, 0xE6FFFFFF);
      } else {
        const int nFill = r <= 2 && c >= 2 && c < cols - 2 ? 1 : r == rows - 4 ? 2 : 0;
        DrawCell(pDevice, pFill, {at.x, at.y, 16, 16, 4, nFill, 0, 0}, 0xE6FFFFFF);
      }
    }
  }
}

}  // namespace

void DrawInterface(IDirect3DDevice9* pDevice, ID3DXEffect* pEffect, const TextureSource& texture,
                   Report& report) {
  D3DXHANDLE hTech = pEffect->GetTechniqueByName("RenderUIElement");
  if (!report.Check(hTech != nullptr, "technique RenderUIElement")) return;
  UINT nPasses = 0;
  pEffect->SetTechnique(hTech);
  pEffect->Begin(&nPasses, D3DXFX_DONOTSAVESHADERSTATE);
  pEffect->BeginPass(0);
  pDevice->SetFVF(UI_FVF);
  DrawWindow(pDevice, texture, 24, 24, 14, 12);
  DrawCell(pDevice, texture("txtr_gui_main_button"), {72, 88, 128, 45, 1, 0, 128, 64}, 0xFFFFE6C8);
  DrawCell(pDevice, texture("txtr_gui_icon_help"), {56, 140, 32, 32, 1, 0, 32, 32}, 0xFFFFFFFF);
  DrawCell(pDevice, texture("txtr_gui_menu_button"), {88, 140, 128, 32, 1, 0, 0, 0}, 0xFFFFFFFF);
  for (int k = 0; k < 8; ++k)
    DrawCell(pDevice, texture("txtr_gui_smile_face"), {40 + 22.0f * k, 180, 20, 20, 8, k, 0, 0},
             0xFFFFFFFF);
  for (int k = 0; k < 4; ++k)
    DrawCell(pDevice, texture("txtr_gui_info_panel"),
             {260 + 32.0f * k, 24, 32, 32, 16,
              k == 0   ? 14
              : k == 3 ? 2
                       : 1,
              0, 0},
             0xAFFFFFFF);
  pEffect->EndPass();
  pEffect->End();
}

}  // namespace probe
