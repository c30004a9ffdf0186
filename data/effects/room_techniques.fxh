// Techniques of the pub hall's items. Items without textures of their own (floor,
// ceiling, walls, pillars, arches) take theirs here from the automatically bound
// texture parameters.

technique RenderRoomFloor { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.95, 0.88, 0.80, 1); Texture[0] = <txtr_room_floor>; } }
technique RenderRoomCeil { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.80, 0.70, 0.60, 1); MaterialEmissive = float4(0.10, 0.07, 0.04, 1); Texture[0] = <txtr_room_ceil>; } }
technique RenderRoomFlatWall { pass P0 { LIT_SOLID MaterialDiffuse = float4(1.00, 0.90, 0.78, 1); Texture[0] = <txtr_room_stucco_wall>; } }
technique RenderRoomFlatWallLamp { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.55, 0.42, 0.25, 1); } }
technique RenderRoomPilarMiddle { pass P0 { LIT_SOLID MaterialDiffuse = float4(1.00, 0.92, 0.85, 1); Texture[0] = <txtr_room_brick_wall>; } }
technique RenderRoomPilarFar1 { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.90, 0.82, 0.75, 1); Texture[0] = <txtr_room_brick_wall>; } }
technique RenderRoomPilarFar2 { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.85, 0.78, 0.72, 1); Texture[0] = <txtr_room_brick_wall>; } }
technique RenderRoomPilarNear1 { pass P0 { LIT_SOLID MaterialDiffuse = float4(1.00, 0.94, 0.88, 1); Texture[0] = <txtr_room_brick_wall>; } }
technique RenderRoomPilarNear2 { pass P0 { LIT_SOLID MaterialDiffuse = float4(1.00, 0.94, 0.88, 1); Texture[0] = <txtr_room_brick_wall>; } }
technique RenderRoomArch { pass P0 { LIT_SOLID MaterialDiffuse = float4(1.00, 0.93, 0.84, 1); Texture[0] = <txtr_room_plaster_wall>; } }
technique RenderRoomDoor { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.95, 0.85, 0.75, 1); } }

technique RenderPodiumTop { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderPodiumSide { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.92, 0.86, 1); } }
technique RenderShadowDefault { pass P0 { SHADOW_PASS DepthBias = -0.00002; } }

technique RenderRoomBar { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.92, 0.84, 1); } }
technique RenderRoomBarRoof { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.88, 1); MaterialEmissive = float4(0.08, 0.06, 0.03, 1); } }
technique RenderRoomBarChair { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.92, 1); } }
technique RenderJukeBox { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.25, 0.18, 0.10, 1); } }
technique RenderRoomSofa { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.92, 0.88, 1); } }
technique RenderRoomChair { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderHallTable { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.94, 0.88, 1); } }
technique RenderSphereLamp { pass P0 { LIT_CUTOUT MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.70, 0.55, 0.32, 1); } }
technique RenderRoomCueStand { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderRoomBoard { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.93, 1); MaterialEmissive = float4(0.12, 0.10, 0.08, 1); } }
technique RenderRoomBoardWithHandler { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.93, 1); MaterialEmissive = float4(0.12, 0.10, 0.08, 1); } }
technique RenderRoomBoardBig { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.93, 1); MaterialEmissive = float4(0.12, 0.10, 0.08, 1); } }
technique RenderBottlesEffect { pass P0 { LIT_FADING MaterialDiffuse = float4(0.55, 0.50, 0.45, 0.5); TextureFactor = 0x70FFFFFF; } }
technique RenderBottles { pass P0 { LIT_CUTOUT MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.20, 0.15, 0.10, 1); } }
technique RenderFarRoom { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.75, 0.65, 0.55, 1); MaterialEmissive = float4(0.12, 0.09, 0.06, 1); } }
technique RenderAshTray { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderRoomDartsBoard { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.93, 1); } }
technique RenderRoomDart { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderBeerTap { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.90, 1); } }

// Additive sparks: bright where they overlap, no depth writes.
technique RenderFireworks {
  pass P0 {
    UNLIT SAMPLE_CLAMP ZEnable = true; ZWriteEnable = false; CullMode = None;
    AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = One; AlphaTestEnable = false;
    ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse;
    AlphaOp[0] = Modulate; AlphaArg1[0] = Texture; AlphaArg2[0] = Diffuse;
    ColorOp[1] = Disable; AlphaOp[1] = Disable;
  }
}
