// Fonts, the tournament cup and the interface technique, shared by every room effect.

font font_arial_11 < string typeface = "Arial"; int size = 11; >;
font font_arial_12 < string typeface = "Arial"; int size = 12; >;
font font_arial_15 < string typeface = "Arial"; int size = 15; >;
font font_arial_16 < string typeface = "Arial"; int size = 16; >;
font font_arial_18 < string typeface = "Arial"; int size = 18; int weight = 1; >;
font font_arial_20 < string typeface = "Arial"; int size = 20; int weight = 1; >;

mesh Cup < string file = "Cup"; >;

// Interface elements: coloured by their vertex colour, no depth, no light.
technique RenderUIElement {
  pass P0 {
    UNLIT SAMPLE_CLAMP ZEnable = false; ZWriteEnable = false; CullMode = None; FogEnable = false;
    AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; AlphaTestEnable = false;
    ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse;
    AlphaOp[0] = Modulate; AlphaArg1[0] = Texture; AlphaArg2[0] = Diffuse;
    ColorOp[1] = Disable; AlphaOp[1] = Disable; TextureTransformFlags[0] = Disable;
  }
}

technique RenderTournCup {
  pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.85, 0.45, 1); MaterialEmissive = float4(0.25, 0.18, 0.05, 1); Texture[0] = <txtr_metal_gold>; }
}
technique RenderTournCupShadow { pass P0 { SHADOW_FACTOR_PASS TextureFactor = 0x80000000; ColorOp[0] = SelectArg1; ColorArg1[0] = TFactor; AlphaOp[0] = SelectArg1; AlphaArg1[0] = TFactor; } }
