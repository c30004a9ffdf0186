// Techniques of the grid-game boards, marks and pieces.

technique RenderBoardCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderCellSelect { pass P0 { BLENDED UNLIT SAMPLE_CLAMP STAGES_MODULATE DepthBias = -0.00004; } }
technique RenderCellTracker { pass P0 { BLENDED UNLIT SAMPLE_CLAMP STAGES_MODULATE DepthBias = -0.00004; } }
technique RenderTokenShadow { pass P0 { SHADOW_FACTOR_PASS DepthBias = -0.00002; } }

technique RenderChessTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); MaterialEmissive = float4(0.05, 0.04, 0.03, 1); } }
technique RenderChessTokenAlpha { pass P0 { LIT_FADING MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderCheckersTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderHalmaTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderReversiTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderReversiTokenAlpha { pass P0 { LIT_FADING MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderGoTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.05, 0.05, 0.05, 1); } }
technique RenderGoTokenAlpha { pass P0 { LIT_FADING MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderGomokuTokenCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderGomokuTokenAlpha { pass P0 { LIT_FADING MaterialDiffuse = float4(1, 1, 1, 1); } }
